#include "windows/look/OraclePictureBox.h"

#include "catalogue/OracleText.h"
#include "windows/look/WindowLook.h"

namespace windows {

OraclePictureBox::OraclePictureBox(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void OraclePictureBox::setPicture(const QImage& image, int number, qreal decodedForRatio)
{
    picture_ = image;
    number_ = image.isNull() ? 0 : number;
    decodedFor_ = decodedForRatio;
    ShowPictureInBox(*this, image);
    // The page is a picture of printed text: a screen reader gets the card
    // as its name and the printed meaning as its description.
    const auto entry = number_ ? catalogue::OracleEntryOfPicture(number_) : std::nullopt;
    setAccessibleName(entry ? catalogue::OracleCardName(*entry) : QString());
    setAccessibleDescription(entry ? entry->body : QString());
}

}  // namespace windows
