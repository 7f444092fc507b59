#pragma once
// A user's photo, read with care: any file may be offered, of any size, or
// made to exhaust the memory (a small file that says it holds 20,000 by
// 20,000 pixels). The size is read from the file's header before anything
// is decoded, and a photo with more pixels than a camera makes is refused;
// a JPEG is decoded by TurboJPEG straight at the smallest size the card
// needs (1/8, 1/4, ... of its size), a PNG under an allocation limit.

#include <QImage>
#include <QSize>
#include <QString>

namespace owncards {

// Far beyond a phone's or a scanner's photo of one card.
constexpr qint64 LargestPhotoPixels = 64'000'000;
constexpr qint64 LargestPhotoFileBytes = 100 * 1024 * 1024;

struct DecodedPhoto {
    QImage image;   // null when it could not be read
    QString error;  // then why, in Dutch, with the file's name
};

// The photo at path, decoded at least as large as it is shown when it is
// fitted into `box` (scaled down by the decoder where it can), never larger
// than the whole photo. Safe on any thread.
DecodedPhoto DecodePhoto(const QString& path, const QSize& box);

// The same for bytes already read; `name` is the file's name for messages.
DecodedPhoto DecodePhotoBytes(const QByteArray& bytes, const QString& name, const QSize& box);

}  // namespace owncards
