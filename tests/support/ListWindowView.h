#pragma once
// The list window's list as a user sees and uses it: the rows it shows, the
// rows selected, the current row, and a click on a row.

#include "MainWindowFixture.h"
#include "windows/sidewindows/SpreadListWindow.h"

#include <QListView>
#include <QTest>

#include <algorithm>

namespace testing {

inline QListView* View(windows::SpreadListWindow* w)
{
    return Child<QListView>(w, "lbxLijst");
}

inline QPoint RowCentre(windows::SpreadListWindow* w, int row)
{
    return View(w)->visualRect(View(w)->model()->index(row, 0)).center();
}

inline void Click(windows::SpreadListWindow* w, int row,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(View(w)->viewport(), Qt::LeftButton, modifiers, RowCentre(w, row));
}

inline QList<int> SelectedRows(windows::SpreadListWindow* w)
{
    QList<int> rows;
    for (const QModelIndex& index : View(w)->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

inline int CurrentRow(windows::SpreadListWindow* w)
{
    const QModelIndex current = View(w)->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The rows as the list shows them.
inline QStringList Shown(windows::SpreadListWindow* w)
{
    QStringList rows;
    for (int i = 0; i < View(w)->model()->rowCount(); ++i)
        rows << View(w)->model()->index(i, 0).data().toString();
    return rows;
}

}  // namespace testing
