#pragma once
// The busy cursor for the time of a long file operation (a list of a
// million lines takes seconds to write). End it before a message box, so
// that the box shows the usual cursor.

#include <QCursor>
#include <QGuiApplication>

namespace windows {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { end(); }
    void end()
    {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool active_ = true;
};

}  // namespace windows
