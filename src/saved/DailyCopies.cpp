#include "saved/DailyCopies.h"

#include "platform/SystemFiles.h"
#include "saved/FileErrorReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace saved {

namespace {

const QRegularExpression CopyName(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}\\.txt$"));

}  // namespace

QString DailyCopiesFolderBeside(const QString& listPath)
{
    const QFileInfo list(listPath);
    return list.dir().filePath(list.completeBaseName() + QStringLiteral("-kopie\u00ebn"));
}

DailyCopies::DailyCopies(const QString& listPath)
    : listPath_(listPath), folder_(DailyCopiesFolderBeside(listPath))
{
}

QString DailyCopies::PathFor(const QDate& day) const
{
    return QDir(folder_).filePath(day.toString(QStringLiteral("yyyy-MM-dd")) +
                                  QStringLiteral(".txt"));
}

QStringList DailyCopies::Copies() const
{
    QStringList names = QDir(folder_).entryList(QDir::Files, QDir::Name);
    names.erase(
        std::remove_if(names.begin(), names.end(),
                       [](const QString& name) { return !CopyName.match(name).hasMatch(); }),
        names.end());
    return names;
}

FileResult DailyCopies::KeepBefore(const QDate& day, const SpreadLines& now, bool listExists) const
{
    if (!listExists || !day.isValid())
        return {};
    const QString path = PathFor(day);
    if (QFileInfo::exists(path))
        return {};
    const QFileInfo folder(folder_);
    if (!folder.exists()) {
        if (!FolderTakesNewFiles(listPath_))
            return {};
        platform::ClearLastError();
        if (!QDir().mkpath(folder_))
            return {false, CreateFailedMessage(
                               folder_, platform::LastErrorReason(NoWritePermissionReason()))};
    } else if (!FolderTakesNewFiles(path)) {
        return {};
    }
    SpreadLines copy = now;
    const FileResult written = SaveSpreadLinesLike(path, copy, listPath_);
    if (written)
        DropOldCopies();
    return written;
}

void DailyCopies::DropOldCopies() const
{
    const QStringList copies = Copies();
    const QDir folder(folder_);
    for (qsizetype i = 0; i + DailyCopiesKept < copies.size(); ++i)
        QFile::remove(folder.filePath(copies.at(i)));  // one left over is no harm
}

}  // namespace saved
