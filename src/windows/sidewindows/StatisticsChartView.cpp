#include "windows/sidewindows/StatisticsChartView.h"

#include <QPainter>

namespace windows {

StatisticsChartView::StatisticsChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatisticsChart"));
    setFixedSize(journal::LayoutStatisticsChart().size);
    setAccessibleName(QStringLiteral("Staafdiagram"));
}

StatisticsChartView::~StatisticsChartView()
{
    if (painting_.valid())
        painting_.wait();
}

void StatisticsChartView::SetContent(const journal::StatisticsChartContent& content)
{
    content_ = content;
    painted_ = QImage();
    // Painted beside the window's own first paint instead of inside it: a
    // chart of 2,000 readings with its five pictures takes a few
    // milliseconds, twice the pixels on a sharp screen.
    paintingRatio_ = devicePixelRatioF();
    painting_ = std::async(std::launch::async, [content, ratio = paintingRatio_] {
        return journal::RenderStatisticsChart(content, ratio);
    });
    setAccessibleDescription(content.heading);
    update();
}

void StatisticsChartView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (painting_.valid()) {
        QImage painted = painting_.get();
        if (paintingRatio_ == ratio)
            painted_ = painted;
    }
    if (painted_.isNull() || painted_.devicePixelRatio() != ratio)
        painted_ = journal::RenderStatisticsChart(content_, ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), painted_);
}

}  // namespace windows
