#include "windows/sidewindows/CardBookGrid.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/CardTables.h"
#include "catalogue/DeckPictures.h"
#include "journal/FindQuery.h"
#include "windows/sidewindows/CardGridPicturesAhead.h"

#include <QShowEvent>

namespace windows {

CardGridModel::CardGridModel(QObject* parent) : QAbstractListModel(parent)
{
    // The user's own pictures for the deck on show, or the painted ones back.
    connect(&catalogue::PictureSources(), &catalogue::PictureSourceNotifier::changed, this,
            [this](int deck) {
                if (deck != deck_)
                    return;
                thumbnails_ = {};
                emit dataChanged(index(0), index(catalogue::CardCount - 1), {Qt::DecorationRole});
            });
}

void CardGridModel::setDeck(int deck)
{
    beginResetModel();
    deck_ = deck;
    thumbnails_ = {};
    decoded_ = 0;
    endResetModel();
}

void CardGridModel::setPixelRatio(qreal ratio)
{
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    thumbnails_ = {};
    emit dataChanged(index(0), index(catalogue::CardCount - 1), {Qt::DecorationRole});
}

int CardGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : catalogue::CardCount;
}

QVariant CardGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= catalogue::CardCount)
        return {};
    const int card = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return catalogue::CardNameIn(deck_, card);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return catalogue::CardKeywordIn(deck_, card);
        case Qt::DecorationRole:
            return Thumbnail(card);
        case Qt::SizeHintRole:
            return CellSize;
        default:
            return {};
    }
}

QPixmap CardGridModel::Thumbnail(int card) const
{
    QPixmap& thumbnail = thumbnails_[size_t(card)];
    if (!thumbnail.isNull())
        return thumbnail;
    const int number = card + catalogue::DeckAttributesOf(deck_).pictureOffset;
    QImage picture = TakeCardGridPictureAhead(number, ratio_);
    if (picture.isNull())
        picture = catalogue::LoadSmallPicture(number, ratio_, CardGridModel::ThumbnailEighths);
    ++decoded_;
    if (picture.isNull())
        return {};
    thumbnail = QPixmap::fromImage(picture);
    return thumbnail;
}

CardBookGrid::CardBookGrid(QWidget* parent) : QListView(parent), model_(new CardGridModel(this))
{
    setModel(model_);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // One size for every cell: the layout then asks no cell for its picture.
    setUniformItemSizes(true);
    setIconSize(CardGridModel::ThumbnailSize);
    setGridSize(CardGridModel::CellSize);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { emit cardOpened(index.row() + 1); });
}

void CardBookGrid::showEvent(QShowEvent* event)
{
    model_->setPixelRatio(devicePixelRatioF());
    QListView::showEvent(event);
}

void CardBookGrid::setDeck(int deck)
{
    const int current = currentCard();
    model_->setPixelRatio(devicePixelRatioF());
    model_->setDeck(deck);
    setFilter(filter_);
    setCurrentCard(current);
}

void CardBookGrid::setFilter(const QString& query)
{
    filter_ = query;
    const journal::FindQuery asked = journal::MakeFindQuery(query);
    for (int card = 1; card <= catalogue::CardCount; ++card)
        setRowHidden(card - 1, !journal::CardMatches(asked, model_->deck(), card));
    if (currentCard() == 0) {
        const QList<int> shown = shownCards();
        if (!shown.isEmpty())
            setCurrentCard(shown.first());
    }
}

QList<int> CardBookGrid::shownCards() const
{
    QList<int> cards;
    for (int card = 1; card <= catalogue::CardCount; ++card)
        if (!isRowHidden(card - 1))
            cards << card;
    return cards;
}

int CardBookGrid::currentCard() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || isRowHidden(index.row()))
        return 0;
    return index.row() + 1;
}

QStyleOptionViewItem CardBookGrid::cellOption(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.index = index;
    option.text = index.data(Qt::DisplayRole).toString();
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    return option;
}

void CardBookGrid::setCurrentCard(int card)
{
    if (card < 1 || card > catalogue::CardCount || isRowHidden(card - 1))
        return;
    const QModelIndex index = model_->index(card - 1);
    setCurrentIndex(index);
    scrollTo(index);
}

}  // namespace windows
