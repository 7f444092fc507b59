#include "windows/owncards/OwnCardsGrid.h"

#include "catalogue/CardNumber.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace windows {

OwnCardsGrid::OwnCardsGrid(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // The cards keep their places; a drop changes photos, not the order.
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setIconSize(ThumbnailSize);
    setGridSize(CellSize);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

int OwnCardsGrid::cardAt(const QPoint& viewportPos) const
{
    const QListWidgetItem* hit = itemAt(viewportPos);
    return hit ? hit->data(Qt::UserRole).toInt() : 0;
}

QListWidgetItem* OwnCardsGrid::itemOfCard(int card) const
{
    return card >= 1 && card <= count() ? item(card - 1) : nullptr;
}

int OwnCardsGrid::currentCard() const
{
    const QListWidgetItem* current = currentItem();
    return current ? current->data(Qt::UserRole).toInt() : 0;
}

QStringList OwnCardsGrid::mimeTypes() const
{
    return {QString::fromLatin1(CardMimeType), QStringLiteral("text/uri-list")};
}

QMimeData* OwnCardsGrid::mimeData(const QList<QListWidgetItem*>& items) const
{
    if (items.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(CardMimeType),
                  QByteArray::number(items.first()->data(Qt::UserRole).toInt()));
    return mime;
}

bool OwnCardsGrid::Takes(const QMimeData* mime) const
{
    if (!mime)
        return false;
    if (mime->hasFormat(QString::fromLatin1(CardMimeType)))
        return true;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

void OwnCardsGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (Takes(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OwnCardsGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (Takes(event->mimeData()) && cardAt(event->position().toPoint()) != 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void OwnCardsGrid::dropEvent(QDropEvent* event)
{
    const int target = cardAt(event->position().toPoint());
    const QMimeData* mime = event->mimeData();
    if (target == 0 || !Takes(mime)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (mime->hasFormat(QString::fromLatin1(CardMimeType))) {
        const int from = mime->data(QString::fromLatin1(CardMimeType)).toInt();
        if (from >= 1 && from <= catalogue::CardCount && from != target)
            emit cardsSwapped(from, target);
        return;
    }
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) {
            emit photoDropped(target, url.toLocalFile());
            return;
        }
}

}  // namespace windows
