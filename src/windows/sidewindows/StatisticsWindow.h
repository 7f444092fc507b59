#pragma once
// The "Statistiek" window: how often each card of the lines shown in the
// list window (all, or what the find bar found) was chosen, lay in the ten
// or was the Magic Card, as a chart and as a table that a screen reader
// reads. One deck or all. The chart is copied or saved as the spread's
// picture is.

#include "journal/CardStatistics.h"
#include "journal/StatisticsChart.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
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

    // Shows these counts; `found` says they are of the find bar's matches.
    // Nothing is repainted where nothing changed.
    void ShowCounts(const journal::StatisticsPerDeck& statistics, bool found);
    // Shows the window and brings it to the front.
    void ShowWindow();

    void CopyChart();
    void SaveChart();

    // "Alleen met uitkomst": only the readings with an outcome note count.
    bool onlyWithOutcome() const;

signals:
    // The counts are to be made anew: the choice above changed.
    void onlyWithOutcomeChanged();

private:
    void Recount();
    QImage ChartImage() const;

    QComboBox* deck_;
    QComboBox* measure_;
    QCheckBox* withOutcome_;
    QLabel* summary_;
    StatisticsChartView* chart_;
    QTableWidget* table_;
    QPushButton* copy_;
    QPushButton* save_;
    QPushButton* close_;
    QWidget* page_;  // everything, inside the scroll area
    journal::StatisticsPerDeck statistics_{};
    bool found_ = false;
    // What the chart and the table show now.
    journal::StatisticsChartContent shown_;
    int tableDeck_ = -2;
    bool shownOnce_ = false;
};

}  // namespace windows
