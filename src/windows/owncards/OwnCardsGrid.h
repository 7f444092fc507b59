#pragma once
// The 52 cards of the "Eigen kaarten" window as the program understood the
// user's folder: each card's number and name under the photo it took. A
// photo dragged onto another card exchanges the two; a file dragged in from
// the file manager becomes the photo of the card it is dropped on.

#include <QListWidget>

namespace windows {

class OwnCardsGrid : public QListWidget {
    Q_OBJECT
public:
    explicit OwnCardsGrid(QWidget* parent = nullptr);

    static constexpr QSize ThumbnailSize{60, 92};
    static constexpr QSize CellSize{84, 132};
    // What a card's photo carries while it is dragged inside the grid.
    static constexpr const char* CardMimeType = "application/x-morvelin-card";

    // The card 1..52 at a point of the viewport; 0 between cards.
    int cardAt(const QPoint& viewportPos) const;
    QListWidgetItem* itemOfCard(int card) const;
    int currentCard() const;

signals:
    void cardsSwapped(int from, int to);
    void photoDropped(int card, const QString& path);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Takes(const QMimeData* mime) const;
};

}  // namespace windows
