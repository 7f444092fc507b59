#pragma once
// Why a file call failed, in Dutch, for the file error box. The common
// reasons a user meets have a Dutch text; any other keeps the system's own.

#include <QString>

namespace saved {

// The reason for the error number errno held right after the failing call.
// Zero means the call left no number; fallback (the Qt device's own text)
// is given then.
QString FileErrorReason(int errorNumber, const QString& fallback = QString());

}  // namespace saved
