#pragma once
// Shows the statistics chart in a window, painted for the screen's device
// pixel ratio so that it is as sharp as the copy on the clipboard.

#include "journal/StatisticsChart.h"

#include <QImage>
#include <QWidget>
#include <future>

namespace windows {

// Paints an empty chart on the thread that paints the charts, so that the
// first real one finds its fonts made (the side windows built ahead).
void WarmChartPainting(qreal ratio);

class StatisticsChartView : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsChartView(QWidget* parent = nullptr);
    ~StatisticsChartView() override;

    void SetContent(const journal::StatisticsChartContent& content);
    const journal::StatisticsChartContent& content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    journal::StatisticsChartContent content_;
    // The chart painted once per content and ratio: it holds five decoded
    // card pictures.
    QImage painted_;
    // The chart being painted on a thread since its content was set, so
    // that it is (nearly) ready when the window first paints; for the ratio
    // the view had then.
    std::future<QImage> painting_;
    qreal paintingRatio_ = 0;
};

}  // namespace windows
