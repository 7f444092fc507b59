#pragma once
// Why a file call failed, in Dutch, for the file error box. The common
// reasons a user meets have a Dutch text; any other keeps the system's own.

#include <QString>

namespace saved {

// The reason for the error number errno held right after the failing call.
// Zero means the call left no number; fallback (the Qt device's own text)
// is given then.
QString FileErrorReason(int errorNumber, const QString& fallback = QString());

// For a writer that does not report its failures (the printer): the file it
// left behind is not whole, and asking for more room found nothing wrong.
QString IncompleteFileReason();

// The message of the file error box when a file cannot be written:
// "Kan bestand "<full path>" niet aanmaken. <reason>".
QString CreateFailedMessage(const QString& path, const QString& reason);

}  // namespace saved
