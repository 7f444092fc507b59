#pragma once
// Keeping the picture of a spread in a file the user chose: PNG, or JPEG
// when the name ends in .jpg or .jpeg. Written whole (WholeFile), so a
// failed write leaves an older file of that name as it was.

#include <QDate>
#include <QImage>
#include <QString>

namespace sharing {

// "Legging 15-12-2026.png".
QString DefaultPictureFileName(const QDate& date);

// The image format a file name asks for: "jpeg" for .jpg/.jpeg, else "png".
QByteArray PictureFormatFor(const QString& path);

// Writes the image; an empty text on success, otherwise the message for the
// file error box (the full path and the system's reason in Dutch).
QString SavePictureFile(const QImage& image, const QString& path);

}  // namespace sharing
