#include "windows/owncards/OwnCardsOpeners.h"

#include "windows/mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>

namespace windows {

QAction* AddOwnCardsOpener(MainWindow& main, QMenu& mainMenu, const std::function<void()>& open)
{
    auto* action = new QAction(QStringLiteral("E&igen kaarten\u2026"), &mainMenu);
    action->setObjectName(QStringLiteral("OwnCardsAction"));
    action->setShortcut(QKeySequence(QString::fromLatin1(OwnCardsKeys)));
    action->setShortcutContext(Qt::WindowShortcut);
    mainMenu.addAction(action);
    main.addAction(action);  // the key works while the menu is closed
    QObject::connect(action, &QAction::triggered, &main, open);
    return action;
}

}  // namespace windows
