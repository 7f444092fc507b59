#include "sharing/WholeFile.h"

#include "saved/FileErrorReason.h"
#include "saved/Leftovers.h"
#include "saved/SharedFolderRule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

namespace sharing {
namespace {

constexpr int MaxLinkHops = 40;  // as the kernel's ELOOP limit
constexpr int MaxNameTries = 100;

// Asked of a file system after a writer left its file short: as much room
// as a printed page takes, so that a full disk answers with its own error.
constexpr qint64 ProbeBytes = 4 * 1024 * 1024;

// A hidden name beside the target that keeps its ending: the printer picks
// its output format by the ending.
QString TemporaryNameBeside(const QFileInfo& target)
{
    const QString random =
        QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
    QString name = QLatin1Char('.') + target.completeBaseName() + QLatin1Char('.') + random;
    if (!target.suffix().isEmpty())
        name += QLatin1Char('.') + target.suffix();
    return target.absoluteDir().filePath(name);
}

// The names TemporaryNameBeside makes, for the endings the program writes
// (pictures, printed pages and the exported journal).
QRegularExpression LeftoverPattern()
{
    return QRegularExpression(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.(png|jpe?g|pdf|csv|html?)$"),
                              QRegularExpression::CaseInsensitiveOption);
}

// Why the existing file at path may not be replaced: it has no write
// permission for anybody (read-only for root too, as the read-only
// attribute on Windows), or none for this user. Empty when it may be, or
// when there is no file.
QString ReadOnlyReason(const QString& path)
{
    switch (platform::WhatBarsWriting(path)) {
        case platform::WriteBar::ReadOnlyFile:
            return saved::ReadOnlyFileReason();
        case platform::WriteBar::NoPermission:
            return saved::NoWritePermissionReason();
        case platform::WriteBar::ReadOnlyFileSystem:  // making the new file says so
        case platform::WriteBar::None:
            break;
    }
    return {};
}

}  // namespace

WholeFile::WholeFile(const QString& target) : target_(target) {}

WholeFile::~WholeFile()
{
    Discard();
}

bool WholeFile::Begin()
{
    // Another user's link in a shared sticky folder is not followed, nor
    // is another user's file there replaced: the rule of the list file.
    const QString refusal = saved::SharedFolderRefusal(target_);
    if (!refusal.isEmpty())
        return Fail(refusal);
    // A link is written through: the file it points to gets the new
    // content, the link stays. A loop of links is replaced as a name.
    QFileInfo info(target_);
    for (int hops = 0; info.isSymLink() && hops < MaxLinkHops; ++hops)
        info.setFile(info.symLinkTarget());
    final_ = info.isSymLink() ? target_ : info.absoluteFilePath();
    info.setFile(final_);
    if (info.isDir())
        return Fail(saved::FileErrorReason(EISDIR));
    // The rename would replace a read-only file without asking.
    if (const QString readOnly = ReadOnlyReason(final_); !readOnly.isEmpty())
        return Fail(readOnly);

    saved::RemoveOwnUnheldLeftovers(info.absolutePath(), LeftoverPattern());
    for (int tries = 1;; ++tries) {
        temporary_ = TemporaryNameBeside(info);
        bool exists = false;
        descriptor_ = platform::CreateNewFile(temporary_, exists);
        if (descriptor_ != platform::NoFile) {
            // The old file's permissions before any byte is written: a
            // private file's new content is never readable by others.
            // Held while it is written, so that no other copy takes it for
            // one a killed copy left.
            if (!platform::CopyPermissions(descriptor_, final_) ||
                !platform::HoldWhileWriting(descriptor_))
                return Fail(platform::LastErrorReason());
            return true;
        }
        const QString reason = platform::LastErrorReason();
        temporary_.clear();
        if (!exists || tries == MaxNameTries)
            return Fail(reason);
    }
}

bool WholeFile::Write(QByteArrayView bytes)
{
    if (!platform::WriteAll(descriptor_, bytes))
        return Fail(platform::LastErrorReason());
    return true;
}

bool WholeFile::FailIncomplete()
{
    // The writer's own error is lost; the file system still gives the same
    // answer when asked for room after the end of what was written.
    if (!platform::ReserveAfterEnd(descriptor_, ProbeBytes) &&
        platform::LastErrorExplainsAFailedWrite())
        return Fail(platform::LastErrorReason());
    return Fail(saved::IncompleteFileReason());
}

bool WholeFile::Commit()
{
    // On the disk before the rename: a crash or a disk that fails late must
    // not leave a short file under the target's name.
    if (!platform::FlushToDisk(descriptor_))
        return Fail(platform::LastErrorReason());
    if (!platform::CopyPermissions(descriptor_, final_))
        return Fail(platform::LastErrorReason());
    const bool closed = platform::CloseFile(descriptor_);
    descriptor_ = platform::NoFile;
    if (!closed)
        return Fail(platform::LastErrorReason());
    if (!platform::RenameOver(temporary_, final_))
        return Fail(platform::LastErrorReason());
    temporary_.clear();
    return true;
}

bool WholeFile::Fail(const QString& reason)
{
    error_ = saved::CreateFailedMessage(target_, reason);
    Discard();
    return false;
}

void WholeFile::Discard()
{
    platform::CloseFile(descriptor_);
    descriptor_ = platform::NoFile;
    if (!temporary_.isEmpty())
        platform::RemoveFile(temporary_);
    temporary_.clear();
}

}  // namespace sharing
