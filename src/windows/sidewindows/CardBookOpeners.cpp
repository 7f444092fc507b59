#include "windows/sidewindows/CardBookOpeners.h"

#include "spread/SpreadState.h"
#include "windows/look/CardPictureBox.h"
#include "windows/mainwindow/MainWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace windows {

namespace {

const QKeySequence BookKeys(Qt::CTRL | Qt::Key_K);

// The right button on a card opens the main window's menu with "Over deze
// kaart…" on top, taken out again when the menu is next opened elsewhere;
// the menu stays the one menu of the window, whose items and keys work as
// before.
class CardMenu : public QObject {
public:
    CardMenu(CardPictureBox& box, int position, QMenu& mainMenu, std::function<void(int)> openCard)
        : QObject(&box), box_(box), mainMenu_(mainMenu)
    {
        about_ = new QAction(QStringLiteral("&Over deze kaart\u2026"), this);
        about_->setObjectName(QStringLiteral("AboutThisCard"));
        separator_ = new QAction(this);
        separator_->setSeparator(true);
        connect(about_, &QAction::triggered, this,
                [open = std::move(openCard), position] { open(position); });
        connect(about_, &QAction::triggered, this, &CardMenu::TakeOut);
        // Opened from anywhere but this card, the menu is the window's own.
        connect(&mainMenu_, &QMenu::aboutToShow, this, [this] {
            if (!opening_)
                TakeOut();
            opening_ = false;
        });
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &box_ || event->type() != QEvent::ContextMenu)
            return false;
        TakeOut();
        opening_ = true;
        const QList<QAction*> items = mainMenu_.actions();
        QAction* first = items.isEmpty() ? nullptr : items.first();
        mainMenu_.insertAction(first, about_);
        mainMenu_.insertAction(first, separator_);
        mainMenu_.popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        mainMenu_.setActiveAction(about_);
        return true;
    }

private:
    void TakeOut()
    {
        mainMenu_.removeAction(about_);
        mainMenu_.removeAction(separator_);
    }

    CardPictureBox& box_;
    QMenu& mainMenu_;
    QAction* about_;
    QAction* separator_;
    bool opening_ = false;
};

}  // namespace

QAction* AddCardBookOpeners(MainWindow& main, QMenu& mainMenu,
                            const std::function<void()>& openBook,
                            const std::function<void(int position)>& openCard)
{
    auto* book = new QAction(QStringLiteral("Kaart&enboek\u2026"), &mainMenu);
    book->setObjectName(QStringLiteral("CardBookAction"));
    book->setShortcut(BookKeys);
    book->setShortcutContext(Qt::WindowShortcut);
    mainMenu.addAction(book);
    main.addAction(book);  // the key works while the menu is closed
    QObject::connect(book, &QAction::triggered, &main, openBook);
    for (int k = 1; k <= spread::PositionCount; ++k)
        AddCardMenu(*main.cardPicture(k), k, mainMenu, openCard);
    return book;
}

void AddCardMenu(CardPictureBox& box, int position, QMenu& mainMenu,
                 const std::function<void(int position)>& openCard)
{
    new CardMenu(box, position, mainMenu, openCard);
}

}  // namespace windows
