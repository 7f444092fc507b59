#include "platform/ReplacingFile.h"

#include "platform/SystemFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>
#include <cerrno>

namespace platform {
namespace {

constexpr int MaxNameTries = 100;

// Six hex digits after the name, as QSaveFile's names: the names
// saved::SaveFileLeftoverPattern knows, where a killed copy left one.
QString TemporaryNameBeside(const QString& target)
{
    const QString random =
        QString::number(QRandomGenerator::global()->bounded(1 << 24), 16).rightJustified(6, u'0');
    return target + QLatin1Char('.') + random;
}

}  // namespace

struct ReplacingFile::Writer {
    QString target;
    QString temporary;  // empty when the target is written in place
    FileHandle file = NoFile;
    bool directWriteFallback = false;
    bool failed = false;
    QString error;

    bool Fail()
    {
        error = LastErrorReason();
        failed = true;
        errno = 0;
        return false;
    }
    void Discard()
    {
        CloseFile(file);
        file = NoFile;
        if (!temporary.isEmpty())
            RemoveFile(temporary);
        temporary.clear();
    }
};

ReplacingFile::ReplacingFile(const QString& target) : writer_(std::make_unique<Writer>())
{
    writer_->target = QFileInfo(target).absoluteFilePath();
}

ReplacingFile::~ReplacingFile()
{
    writer_->Discard();
}

void ReplacingFile::setDirectWriteFallback(bool enabled)
{
    writer_->directWriteFallback = enabled;
}

bool ReplacingFile::open(QIODevice::OpenMode)
{
    Writer& w = *writer_;
    ClearLastError();
    if (FolderTakesNewFiles(QFileInfo(w.target).absolutePath())) {
        for (int tries = 1;; ++tries) {
            bool exists = false;
            w.temporary = TemporaryNameBeside(w.target);
            w.file = CreateNewFile(w.temporary, exists);
            if (w.file != NoFile)
                return true;
            w.temporary.clear();
            if (!exists || tries == MaxNameTries)
                return w.Fail();
        }
    }
    if (!w.directWriteFallback)
        return w.Fail();
    // In place, emptied first, as QSaveFile writes where it cannot replace.
    const HANDLE file =
        ::CreateFileW(QDir::toNativeSeparators(w.target).toStdWString().c_str(), GENERIC_WRITE,
                      FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return w.Fail();
    w.file = reinterpret_cast<FileHandle>(file);
    if (!::SetEndOfFile(file))
        return w.Fail();
    return true;
}

qint64 ReplacingFile::write(const QByteArray& bytes)
{
    Writer& w = *writer_;
    if (w.failed || w.file == NoFile)
        return -1;
    if (!WriteAll(w.file, bytes)) {
        w.Fail();
        return -1;
    }
    return bytes.size();
}

FileHandle ReplacingFile::handle() const
{
    return writer_->file;
}

void ReplacingFile::cancelWriting()
{
    writer_->failed = true;
    writer_->Discard();
}

bool ReplacingFile::commit()
{
    Writer& w = *writer_;
    if (w.failed || w.file == NoFile)
        return false;
    ClearLastError();
    if (!FlushToDisk(w.file))
        return w.Fail();
    const bool closed = CloseFile(w.file);
    w.file = NoFile;
    if (!closed)
        return w.Fail();
    if (w.temporary.isEmpty())
        return true;
    if (!RenameOver(w.temporary, w.target))
        return w.Fail();
    w.temporary.clear();
    return true;
}

QString ReplacingFile::errorString() const
{
    return writer_->error;
}

}  // namespace platform
