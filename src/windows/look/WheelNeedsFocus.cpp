#include "windows/look/WheelNeedsFocus.h"

#include <QComboBox>
#include <QEvent>

namespace windows {
namespace {

class WheelWithoutFocusPassesOn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Ignored and held back from the chooser, the event travels on to
        // the chooser's parent, as an event a control leaves does.
        if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void TurnWithWheelOnlyWhenFocused(QComboBox& chooser)
{
    chooser.setFocusPolicy(Qt::StrongFocus);
    chooser.installEventFilter(new WheelWithoutFocusPassesOn(&chooser));
}

}  // namespace windows
