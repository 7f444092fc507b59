#include "windows/sidewindows/StatisticsChartView.h"

#include <QPainter>
#include <QThreadPool>

#include <memory>

namespace windows {
namespace {

// One thread paints every chart, and stays: the fonts a chart is painted
// with are made once for each thread, and a new thread for each chart spent
// most of a first chart's time making them again. Never destroyed: it
// waits for work until the program ends.
QThreadPool& ChartThread()
{
    static QThreadPool* const thread = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    return *thread;
}

std::future<QImage> PaintOnChartThread(const journal::StatisticsChartContent& content, qreal ratio)
{
    auto painted = std::make_shared<std::promise<QImage>>();
    std::future<QImage> coming = painted->get_future();
    ChartThread().start([painted, content, ratio] {
        painted->set_value(journal::RenderStatisticsChart(content, ratio));
    });
    return coming;
}

}  // namespace

void WarmChartPainting(qreal ratio)
{
    ChartThread().start(
        [ratio] { journal::RenderStatisticsChart(journal::StatisticsChartContent(), ratio); });
}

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
    painting_ = PaintOnChartThread(content, paintingRatio_);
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
