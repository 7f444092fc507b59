#include "windows/platformglue/WindowsOnScreen.h"

#include "platform/Platform.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace windows {
namespace {

// Tool tips and pop-up lists place themselves next to the pointer or their
// control; everything else of the program is a window the user meets.
bool IsProgramWindow(const QWidget& widget)
{
    if (!widget.isWindow())
        return false;
    const Qt::WindowType type = widget.windowType();
    return type != Qt::ToolTip && type != Qt::Popup && type != Qt::Desktop &&
           type != Qt::SplashScreen;
}

const char* const SeenMargins = "morvelinFrameMargins";
const char* const DesignedSize = "morvelinDesignedSize";
// The scroll area a window's controls were moved into, kept on the window.
const char* const PageScroller = "morvelinPageScroller";

// The window's controls in the order Tab visits them.
QList<QWidget*> FocusChainOf(QWidget& window)
{
    QList<QWidget*> chain;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (window.isAncestorOf(w) && !chain.contains(w))
            chain.append(w);
    return chain;
}

// Moves the window's controls onto a page of the designed size inside a
// scroll area that fills the window; where they lie and the Tab order stay.
QScrollArea* PutControlsOnScrolledPage(QWidget& window, const QSize& designed)
{
    const QList<QWidget*> chain = FocusChainOf(window);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ScrolledPage"));
    page->setFixedSize(designed);
    const auto controls = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control->isWindow())
            continue;
        const QRect where = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(page);
        control->setGeometry(where);
        control->setHidden(hidden);
    }
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    auto* scroller = new QScrollArea(&window);
    scroller->setObjectName(QStringLiteral("PageScroller"));
    window.setProperty(PageScroller, QVariant::fromValue<QObject*>(scroller));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(page);
    scroller->show();
    KeepFocusInView(*scroller);
    return scroller;
}

class WindowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Resize || type == QEvent::Move) &&
            watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (IsProgramWindow(*widget))
                Look(*widget, type);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void Look(QWidget& window, QEvent::Type type)
    {
        if (type == QEvent::Show) {
            window.setAttribute(Qt::WA_AlwaysShowToolTips);
            FitToRoom(window);
            // While the window is being shown its frame and position are
            // between two states; it is put on the screen right after.
            QTimer::singleShot(0, &window, [&window] { Look(window, QEvent::Resize); });
            return;
        }
        if (!window.isVisible())
            return;
        // The user may drag a window partly off the screen; only a showing,
        // a new size or a frame given by the window manager puts it back.
        const QMargins margins = FrameMargins(window);
        const QVariant seen = window.property(SeenMargins);
        const bool newFrame = !seen.isValid() || seen.value<QMargins>() != margins;
        window.setProperty(SeenMargins, QVariant::fromValue(margins));
        if (type == QEvent::Move && !newFrame)
            return;
        // A window manager frames a window after it was first shown: its
        // caption bar takes room the showing did not know of.
        if (newFrame)
            FitToRoom(window);
        KeepOnScreen(window);
    }

    static void FitToRoom(QWidget& window)
    {
        if (window.minimumSize() == window.maximumSize() || window.property(DesignedSize).isValid())
            ScrollWhenTooLarge(window);
        else
            ShrinkToRoom(window);
    }
};

QScrollArea* PageScrollerOf(const QWidget& window)
{
    return qobject_cast<QScrollArea*>(window.property(PageScroller).value<QObject*>());
}

}  // namespace

QMargins FrameMargins(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QPoint KeptInside(const QRect& frame, const QRect& area)
{
    QPoint at = frame.topLeft();
    if (frame.right() > area.right())
        at.rx() -= frame.right() - area.right();
    if (frame.bottom() > area.bottom())
        at.ry() -= frame.bottom() - area.bottom();
    at.setX(std::max(at.x(), area.left()));
    at.setY(std::max(at.y(), area.top()));
    return at;
}

QPoint KeptTopLeft(QWidget& window, const QPoint& wanted)
{
    const QRect frame = window.frameGeometry();
    const QRect area = platform::AvailableScreenArea(frame.center());
    const QPoint at = KeptInside(QRect(wanted, frame.size()), area);
    if (at != frame.topLeft()) {
        // Placed by its client area, which means the same on every
        // platform, whether the frame is known yet or not.
        const QRect client = window.geometry();
        window.setGeometry(QRect(client.topLeft() + (at - frame.topLeft()), client.size()));
    }
    return at;
}

void ScrollWhenTooLarge(QWidget& window)
{
    // The main window scrolls by itself; dialogs size themselves.
    if (qobject_cast<QAbstractScrollArea*>(&window) || qobject_cast<QDialog*>(&window))
        return;
    QSize designed = window.property(DesignedSize).toSize();
    if (!designed.isValid()) {
        if (window.minimumSize() != window.maximumSize())
            return;
        designed = window.minimumSize();
    }
    const QSize room = RoomOnScreen(window);
    auto* scroller = PageScrollerOf(window);
    if (!scroller) {
        if (room.width() >= designed.width() && room.height() >= designed.height())
            return;
        window.setProperty(DesignedSize, designed);
        scroller = PutControlsOnScrolledPage(window, designed);
    }
    // A bar along one edge takes room from the other direction; where the
    // screen has that room, the window grows by the bar instead.
    QSize size = designed.boundedTo(room);
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    if (size.width() < designed.width())
        size.setHeight(std::min(designed.height() + bar, room.height()));
    if (size.height() < designed.height())
        size.setWidth(std::min(designed.width() + bar, room.width()));
    window.setFixedSize(size);
    scroller->setGeometry(window.rect());
}

// As much as a scroll area shows around a control it scrolls to by Tab.
constexpr int FocusMargin = 50;

void KeepFocusInView(QScrollArea& scroller)
{
    // The focus moves on while the area itself is being destroyed (as a
    // QWidget then, no longer a scroll area): the cast tells.
    QPointer<QWidget> held(&scroller);
    const auto show = [held](QWidget* focused) {
        auto* area = qobject_cast<QScrollArea*>(held.data());
        QWidget* page = area ? area->widget() : nullptr;
        if (!focused || !page || !page->isAncestorOf(focused))
            return;
        // Whole where it fits, with some of what lies around it, else from
        // its top left as much as the view holds. The far edge is given
        // just past the control: the area takes a point on the view's far
        // edge as out of view.
        const QRect at(focused->mapTo(page, QPoint(0, 0)), focused->size());
        const QSize view = area->viewport()->size();
        const int xMargin = std::clamp((view.width() - at.width()) / 2, 0, FocusMargin);
        const int yMargin = std::clamp((view.height() - at.height()) / 2, 0, FocusMargin);
        area->ensureVisible(at.left() + std::min(at.width(), view.width()),
                            at.top() + std::min(at.height(), view.height()), xMargin, yMargin);
        area->ensureVisible(at.left(), at.top(), xMargin, yMargin);
    };
    QObject::connect(qApp, &QApplication::focusChanged, &scroller,
                     [show](QWidget*, QWidget* now) { show(now); });
    // The control that had the focus before, once the area has its size.
    QTimer::singleShot(0, &scroller, [show, held] {
        if (held)
            show(held->window()->focusWidget());
    });
}

void SetDesignedSize(QWidget& window, const QSize& designed)
{
    QScrollArea* scroller = PageScrollerOf(window);
    if (!scroller) {
        window.setFixedSize(designed);
        if (window.isVisible())
            ScrollWhenTooLarge(window);
        return;
    }
    window.setProperty(DesignedSize, designed);
    scroller->widget()->setFixedSize(designed);
    ScrollWhenTooLarge(window);
}

QWidget& ControlsParent(QWidget& window)
{
    QScrollArea* scroller = PageScrollerOf(window);
    return scroller ? *scroller->widget() : window;
}

void ShrinkToRoom(QWidget& window)
{
    // Dialogs and the main window size themselves.
    if (qobject_cast<QAbstractScrollArea*>(&window) || qobject_cast<QDialog*>(&window))
        return;
    const QSize room = RoomOnScreen(window);
    if (room.isEmpty())
        return;
    const QSize wanted = window.size();
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
        return;
    // As for a scrolled page: a bar along one edge takes room from the
    // other direction, which the window takes where the screen has it.
    QSize size = wanted.boundedTo(room);
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    if (size.height() < wanted.height())
        size.setWidth(std::min(wanted.width() + bar, room.width()));
    if (size.width() < wanted.width())
        size.setHeight(std::min(wanted.height() + bar, room.height()));
    window.resize(size);
}

void KeepOnScreen(QWidget& window)
{
    KeptTopLeft(window, window.frameGeometry().topLeft());
}

QSize RoomOnScreen(const QWidget& window)
{
    const QRect area = platform::AvailableScreenArea(window.frameGeometry().center());
    const QMargins margins = FrameMargins(window);
    return {area.width() - margins.left() - margins.right(),
            area.height() - margins.top() - margins.bottom()};
}

void WatchWindows()
{
    // On the application, not on each window: every window the program
    // makes later (a side window first opened, a message box, a file
    // dialog) is watched from its first showing on, without each one having
    // to be announced here.
    static WindowWatch* watch = nullptr;
    if (watch)
        return;
    watch = new WindowWatch(qApp);
    qApp->installEventFilter(watch);
}

}  // namespace windows
