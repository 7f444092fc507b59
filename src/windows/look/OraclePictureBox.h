#pragma once
// The picture box of the Orakel 1915 pages, shown by the Orakel 1915 window
// and the card book.

#include <QImage>
#include <QLabel>

namespace windows {

// A picture box for one entry of the old tables: the scan centred, scaled
// down in proportion only when larger than the box. It remembers which
// numbered picture it shows (0 when empty) and for which device pixel ratio
// it was decoded.
class OraclePictureBox : public QLabel {
    Q_OBJECT
public:
    explicit OraclePictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& image, int number, qreal decodedForRatio = 1.0);
    const QImage& picture() const { return picture_; }
    int pictureNumber() const { return number_; }

    // Whether the box shows picture `number` as decoded for a screen of this
    // ratio already, so that showing it again needs no decoding.
    bool holds(int number, qreal ratio) const
    {
        return number_ != 0 && number_ == number && decodedFor_ == ratio;
    }

private:
    QImage picture_;
    int number_ = 0;
    qreal decodedFor_ = 0;
};

}  // namespace windows
