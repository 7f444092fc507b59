#pragma once
// Whether a PDF file holds all that its writer meant to write. The printer
// writes its PDF without reporting a failed write: on a full disk painting
// "succeeds" and the file simply ends early, or lacks a stretch. The end of
// a PDF says where its table of objects begins, counted in the bytes the
// writer sent; a file that lost any of them before that table does not
// have the table there, and one cut off later lacks its end.

#include <QByteArray>
#include <QString>

namespace sharing {

bool IsWholePdf(const QByteArray& bytes);

// False too when the file cannot be read.
bool IsWholePdfFile(const QString& path);

}  // namespace sharing
