#pragma once
// The file error box's messages, in Dutch, and why a file call failed. The
// common reasons a user meets have a Dutch text; any other keeps the
// system's own. The messages are made here only, so that the same trouble
// reads the same for the list, its lock, the notes and the pictures; only
// the reasons tied to one file's own limits (the list's size, the lock's
// wait) are given where those limits are.

#include <QString>

namespace saved {

// The reason for the error number errno held right after the failing call.
// Zero means the call left no number; fallback (the Qt device's own text)
// is given then.
QString FileErrorReason(int errorNumber, const QString& fallback = QString());

// For a writer that does not report its failures (the printer): the file it
// left behind is not whole, and asking for more room found nothing wrong.
QString IncompleteFileReason();

// Reasons found by looking at the file before using it: a device or pipe
// where a file was expected, a file nobody may write (not even root, as
// the read-only attribute on Windows), one this user may not write.
QString NotARegularFileReason();
QString ReadOnlyFileReason();
QString NoWritePermissionReason();
// Another user's symbolic link in a shared folder (such as /tmp), which is
// not followed, as the kernel would not.
QString ForeignLinkReason(const QString& linkPath);
// Another user's file in a shared folder, named as one of this user's: not
// read and not written.
QString ForeignFileReason(const QString& filePath);
// Windows: another program has the file open and does not share it.
QString FileInUseReason();

// The message of the file error box when a file cannot be written:
// "Kan bestand "<full path>" niet aanmaken. <reason>".
QString CreateFailedMessage(const QString& path, const QString& reason);
// When a file cannot be read: "Kan bestand "<full path>" niet openen. <reason>".
QString OpenFailedMessage(const QString& path, const QString& reason);
// When a file's lock cannot be had:
// "Kan bestand "<full path>" niet vergrendelen. <reason>".
QString LockFailedMessage(const QString& path, const QString& reason);

}  // namespace saved
