#pragma once
// How the program writes a day for the reader wherever it names one in full:
// the heading and file name of a spread's picture, the share menu and the
// statistics ("14-06-2024").

#include <QDate>
#include <QString>

namespace texts {

inline QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

}  // namespace texts
