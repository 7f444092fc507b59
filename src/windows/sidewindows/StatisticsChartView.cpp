#include "windows/sidewindows/StatisticsChartView.h"

#include <QPainter>

namespace windows {

StatisticsChartView::StatisticsChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatisticsChart"));
    setFixedSize(journal::LayoutStatisticsChart().size);
    setAccessibleName(QStringLiteral("Staafdiagram"));
}

void StatisticsChartView::SetContent(const journal::StatisticsChartContent& content)
{
    content_ = content;
    painted_ = QImage();
    setAccessibleDescription(content.heading);
    update();
}

void StatisticsChartView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (painted_.isNull() || painted_.devicePixelRatio() != ratio)
        painted_ = journal::RenderStatisticsChart(content_, ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), painted_);
}

}  // namespace windows
