#include "saved/Leftovers.h"

#include "platform/SystemFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace saved {

namespace {

// This user's own plain file, changed more than olderThanMs ago; a link or
// another user's file of the name is left alone.
bool IsOwnOldFile(const platform::EntryFacts& facts, qint64 olderThanMs)
{
    return facts.plainFile && facts.ownedByThisUser &&
           QDateTime::currentMSecsSinceEpoch() - facts.changedMs >= olderThanMs;
}

constexpr qint64 EmptyGraceMs = 1000;

// Each file of the folder whose name matches pattern, with what it is.
template <typename Visit>
void ForEachNamed(const QString& folder, const QRegularExpression& pattern, Visit visit)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        platform::EntryFacts facts;
        if (platform::LookAtEntry(path, facts))
            visit(path, facts);
    }
}

}  // namespace

void RemoveOwnUnheldLeftovers(const QString& folder, const QRegularExpression& pattern)
{
    ForEachNamed(folder, pattern, [](const QString& path, const platform::EntryFacts& facts) {
        const qint64 waitMs = facts.size == 0 ? EmptyGraceMs : 0;
        if (IsOwnOldFile(facts, waitMs))
            platform::RemoveIfUnheld(path, facts);
    });
}

void RemoveOwnLeftovers(const QString& folder, const QRegularExpression& pattern,
                        qint64 olderThanMs)
{
    ForEachNamed(folder, pattern,
                 [olderThanMs](const QString& path, const platform::EntryFacts& facts) {
                     if (IsOwnOldFile(facts, olderThanMs))
                         platform::RemoveFile(path);  // a failure leaves it for the next time
                 });
}

QRegularExpression SaveFileLeftoverPattern(const QString& target)
{
    return QRegularExpression(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                  .arg(QRegularExpression::escape(QFileInfo(target).fileName())));
}

}  // namespace saved
