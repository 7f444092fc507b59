#include "saved/FileErrorReason.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace saved {
namespace {

QString FileMessage(const char* failedTo, const QString& path, const QString& reason)
{
    return QStringLiteral("Kan bestand \"%1\" niet %2. %3")
        .arg(QFileInfo(path).absoluteFilePath(), QLatin1String(failedTo), reason);
}

}  // namespace

QString FileErrorReason(int errorNumber, const QString& fallback)
{
    switch (errorNumber) {
        case 0:
            // The caller's own text is used as it is; the general sentence comes only when that is
            // empty too.
            return fallback.isEmpty() ? QStringLiteral("Onbekende fout.") : fallback;
        case ENOSPC:
            return QStringLiteral("De schijf is vol.");
#ifdef EDQUOT
        // Not every platform defines this number, and without the guard the file would not compile
        // there.
        case EDQUOT:
            return QStringLiteral("De schijfruimte die deze gebruiker mag gebruiken is op.");
#endif
        case EACCES:
        case EPERM:
            return QStringLiteral("Toegang geweigerd.");
        case EROFS:
            return QStringLiteral("Het bestandssysteem is alleen-lezen.");
        case ENOENT:
            return QStringLiteral("Het bestand of de map bestaat niet.");
        case EISDIR:
            return QStringLiteral("Dit is een map, geen bestand.");
        case ENOTDIR:
            return QStringLiteral("Een deel van het pad is geen map.");
        case ELOOP:
            return QStringLiteral("Te veel symbolische koppelingen na elkaar.");
        case EMLINK:
            return QStringLiteral("Te veel koppelingen.");
        case ENAMETOOLONG:
            return QStringLiteral("De bestandsnaam is te lang.");
        case EIO:
            return QStringLiteral("Invoer-/uitvoerfout van de schijf.");
        case EFBIG:
            return QStringLiteral("Het bestand wordt te groot.");
        default:
            // The system's text comes in the encoding of the locale and in a buffer that a later
            // call may overwrite; the conversion copies it at once.
            return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString IncompleteFileReason()
{
    return QStringLiteral("Het bestand kon niet volledig worden geschreven.");
}

QString NotARegularFileReason()
{
    return QStringLiteral("Dit is geen gewoon bestand.");
}

QString ReadOnlyFileReason()
{
    return QStringLiteral("Toegang geweigerd: het bestand is alleen-lezen.");
}

QString NoWritePermissionReason()
{
    return QStringLiteral("Toegang geweigerd: geen schrijfrechten voor dit bestand.");
}

QString ForeignLinkReason(const QString& linkPath)
{
    return QStringLiteral(
               "De koppeling \"%1\" hoort bij een andere gebruiker in een gedeelde map en wordt "
               "niet gevolgd.")
        .arg(QFileInfo(linkPath).absoluteFilePath());
}

QString ForeignFileReason(const QString& filePath)
{
    return QStringLiteral(
               "Het bestand \"%1\" hoort bij een andere gebruiker in een gedeelde map en wordt "
               "niet gebruikt.")
        .arg(QFileInfo(filePath).absoluteFilePath());
}

QString FileInUseReason()
{
    return QStringLiteral("Het bestand is in gebruik door een ander programma.");
}

QString CreateFailedMessage(const QString& path, const QString& reason)
{
    return FileMessage("aanmaken", path, reason);
}

QString OpenFailedMessage(const QString& path, const QString& reason)
{
    return FileMessage("openen", path, reason);
}

QString LockFailedMessage(const QString& path, const QString& reason)
{
    return FileMessage("vergrendelen", path, reason);
}

}  // namespace saved
