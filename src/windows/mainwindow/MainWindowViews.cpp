// The main window's two views of the spread and its keys.

#include "platform/Platform.h"
#include "spread/SpreadModel.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/platformglue/WindowsOnScreen.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace windows {

namespace {
// Below this screen height the ten-card view needs scroll bars.
constexpr int ScrollBarScreenHeight = 726;
}  // namespace

void MainWindow::ToggleSpreadMode()
{
    const bool tenCards = model_.state().TenCardMode;
    if (tenCards) {
        verticalScrollBar()->setValue(0);
        FitView(FourCardHeight, false);
        btPlusMin->setText(QStringLiteral("10K"));
        for (QWidget* w : FourCardColumn())
            w->show();
    } else {
        FitTenCardView();
        btPlusMin->setText(QStringLiteral("4K"));
        for (QWidget* w : FourCardColumn())
            w->hide();
    }
    model_.SetTenCardMode(!tenCards);
    emit spreadModeToggled();
    ComboBox[1]->setFocus();
}

void MainWindow::FitTenCardView()
{
    // As designed where the screen has room; on a lower screen as high as
    // its free area allows, with a scroll bar beside the designed width.
    FitView(TenCardHeight, platform::PrimaryScreenSize().height() < ScrollBarScreenHeight);
}

void MainWindow::FitView(int designedHeight, bool scrollsOnThisScreen)
{
    // A screen narrower than the design (a small one at a large scale)
    // gets a scroll bar along the bottom as well, which takes height too.
    const QSize room = RoomOnScreen(*this);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const bool narrow = ClientWidth > room.width();
    const bool cutOff = designedHeight + (narrow ? bar : 0) > room.height();
    setVerticalScrollBarPolicy(scrollsOnThisScreen || cutOff ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(narrow || ClientWidth + (cutOff ? bar : 0) > room.width()
                                     ? Qt::ScrollBarAsNeeded
                                     : Qt::ScrollBarAlwaysOff);
    const bool alongTheBottom = horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    setFixedSize(std::min(ClientWidth + (cutOff ? bar : 0), room.width()),
                 std::min(designedHeight + (alongTheBottom ? bar : 0), room.height()));
    fittedFrame_ = FrameMargins(*this);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QScrollArea::moveEvent(event);
    // The window manager gives the window its frame after the first
    // showing; the caption bar then takes room from the ten-card view.
    if (FrameMargins(*this) != fittedFrame_) {
        if (model_.state().TenCardMode)
            FitTenCardView();
        else
            FitView(FourCardHeight, false);
    }
}

void MainWindow::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
        case Qt::Key_Escape:
            close();
            break;
        case Qt::Key_Space:
            emit magicCardRequested();
            break;
        case Qt::Key_Plus:
            // Only the numeric keypad's plus; the main keyboard's types a plus.
            if (modifiers & Qt::KeypadModifier)
                ToggleSpreadMode();
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            btOpenen->setFocus();
            break;
        default:
            break;
    }
}

bool MainWindow::ShortcutKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Desktop conventions, each the key of a button and shown in its hint:
    // F1 help, Ctrl+N a new (random) spread, Ctrl+S save, Ctrl+C copy the
    // reading of the view on show. Ctrl++ (Ctrl+= where + needs Shift)
    // switches the view like the keypad's plus, without needing a keypad.
    // They work in both views: the four-card view has no "Rnd" button.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (key == Qt::Key_F1 && held == Qt::NoModifier) {
        btHelpClick();
        return true;
    }
    if ((key == Qt::Key_Plus && !keypad &&
         (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))) ||
        (key == Qt::Key_Equal && held == Qt::ControlModifier)) {
        ToggleSpreadMode();
        return true;
    }
    if (held != Qt::ControlModifier)
        return false;
    switch (key) {
        case Qt::Key_N:
            DrawRandomCards();
            return true;
        case Qt::Key_S:
            btBewarenClick();
            return true;
        case Qt::Key_C:
            if (model_.state().TenCardMode)
                bt10XClick();
            else
                bt4XtxtClick();
            return true;
        default:
            return false;
    }
}

bool MainWindow::IsCommandKey(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_Escape || key == Qt::Key_Space ||
           (key == Qt::Key_Plus && (modifiers & Qt::KeypadModifier));
}

bool MainWindow::ChooserKeyDown(QObject* chooser, int key)
{
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    // Left and Right go round the ring of the four choosers.
    constexpr int last = spread::DeckChooser;
    for (int k = 1; k <= last; ++k) {
        if (chooser != ComboBox[k])
            continue;
        const int next = key == Qt::Key_Left ? (k == 1 ? last : k - 1) : (k == last ? 1 : k + 1);
        ComboBox[next]->setFocus();
        return true;
    }
    return false;
}

}  // namespace windows
