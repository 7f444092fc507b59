#pragma once
// The list window's find bar (Ctrl+F): a field for words or card names,
// "n van N" for what it found, a deck chooser and a period chooser, and a
// button that closes it. Esc in the bar closes it too. The bar only says
// what is asked; the list window filters.

#include "journal/FindQuery.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace windows {

class ListFindBar : public QWidget {
    Q_OBJECT
public:
    explicit ListFindBar(QWidget* parent);

    static constexpr int BarHeight = 62;

    // The query as the controls now ask it, dated by the platform's today.
    journal::FindQuery Query() const;
    // "3 van 40".
    void ShowFound(qsizetype shown, qsizetype total);
    // Takes the focus into the field, its text selected for a new search.
    void FocusField();

    QLineEdit* field() const { return field_; }

signals:
    void queryChanged();
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    QLabel* found_;
    QComboBox* deck_;
    QComboBox* period_;
    QToolButton* close_;
};

}  // namespace windows
