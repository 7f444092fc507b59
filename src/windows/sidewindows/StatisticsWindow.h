#pragma once
// The "Statistiek" window: how often each card of the lines shown in the
// list window (all, or what the find bar found) was chosen, lay in the ten
// or was the Magic Card, as a chart and as a table that a screen reader
// reads. One deck or all. The chart is copied or saved as the spread's
// picture is.

#include "journal/ReadingEntry.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace windows {

class StatisticsChartView;

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    // Counts `lines`; `found` says they are the find bar's matches.
    void ShowLines(const QStringList& lines, bool found);
    // Shows the window and brings it to the front.
    void ShowWindow();

    void CopyChart();
    void SaveChart();

private:
    void Recount();
    QImage ChartImage() const;

    QComboBox* deck_;
    QComboBox* measure_;
    QLabel* summary_;
    StatisticsChartView* chart_;
    QTableWidget* table_;
    QPushButton* copy_;
    QPushButton* save_;
    QPushButton* close_;
    std::vector<journal::ReadingEntry> entries_;
    bool found_ = false;
};

}  // namespace windows
