#pragma once
// Walks a window with the Tab key as a keyboard user does, and tells
// whether a control the focus stopped on can be seen and used.

#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

namespace testing {

// Presses Tab (or Shift+Tab) on the focused control until the focus comes
// back to where it started; every control it stopped on, in order, the
// start last. Stops after `limit` presses when it never comes back.
inline QList<QWidget*> TabStops(bool forward = true, int limit = 40)
{
    QList<QWidget*> stops;
    QWidget* const start = QApplication::focusWidget();
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        stops << QApplication::focusWidget();
        if (stops.last() == start || !stops.last())
            break;
    }
    return stops;
}

// True when the control is shown, takes input and lies wholly inside every
// widget around it up to its window, which would otherwise cut it off.
inline bool SeenAndUsable(const QWidget* control)
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    QRect r = control->rect();
    const QWidget* w = control;
    while (!w->isWindow()) {
        r.translate(w->pos());
        w = w->parentWidget();
        if (!w->rect().contains(r))
            return false;
    }
    return true;
}

inline QStringList Names(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* w : widgets)
        names << (w ? w->objectName() : QStringLiteral("(none)"));
    return names;
}

}  // namespace testing
