#pragma once
// The card book's grid: the 52 cards of one deck as small pictures with
// their names, in card order, one suit to a row. A picture is decoded only
// when the view first paints its cell, so a deck switch or a narrowed grid
// never waits for pictures it does not show; the first deck's come decoded
// ahead (CardGridPicturesAhead.h).

#include <QAbstractListModel>
#include <QListView>
#include <QPixmap>
#include <QStyleOptionViewItem>
#include <array>

namespace windows {

class CardGridModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CardGridModel(QObject* parent = nullptr);

    // Five eighths of a card, decoded at that size: 60 by 92 for the widest.
    static constexpr int ThumbnailEighths = 5;
    static constexpr QSize ThumbnailSize{60, 92};
    // A picture and its name under it, on two lines where it needs them
    // ("Schopp" over "Negen"); thirteen side by side fill the card book's
    // width, one suit to a row, and the four suits its height.
    static constexpr QSize CellSize{74, 124};

    // A new deck drops the pictures decoded so far.
    void setDeck(int deck);
    int deck() const { return deck_; }
    // The device pixel ratio of the view; pictures are made for it.
    void setPixelRatio(qreal ratio);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // How many pictures have been decoded since the last deck was set.
    int decodedCount() const { return decoded_; }

private:
    QPixmap Thumbnail(int card) const;

    int deck_ = 0;
    qreal ratio_ = 1.0;
    mutable std::array<QPixmap, 53> thumbnails_;
    mutable int decoded_ = 0;
};

class CardBookGrid : public QListView {
    Q_OBJECT
public:
    explicit CardBookGrid(QWidget* parent = nullptr);

    void setDeck(int deck);
    int deck() const { return model_->deck(); }
    // Shows only the cards the query finds, as the list's find bar finds
    // them; the current card moves to the first one shown when it was
    // hidden.
    void setFilter(const QString& query);
    // The cards shown now, in order.
    QList<int> shownCards() const;
    // The card with the keyboard focus, 0 when none is shown.
    int currentCard() const;
    void setCurrentCard(int card);
    const CardGridModel& gridModel() const { return *model_; }
    // What the style is given to paint a card's cell with: its place, font,
    // picture size and name.
    QStyleOptionViewItem cellOption(const QModelIndex& index) const;

signals:
    // Enter, or a click, on a card.
    void cardOpened(int card);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CardGridModel* model_;
    QString filter_;
};

}  // namespace windows
