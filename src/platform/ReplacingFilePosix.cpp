#include "platform/ReplacingFile.h"

#include <QSaveFile>

namespace platform {

struct ReplacingFile::Writer {
    explicit Writer(const QString& target) : file(target) {}
    QSaveFile file;
};

ReplacingFile::ReplacingFile(const QString& target) : writer_(std::make_unique<Writer>(target)) {}

ReplacingFile::~ReplacingFile() = default;

void ReplacingFile::setDirectWriteFallback(bool enabled)
{
    writer_->file.setDirectWriteFallback(enabled);
}

bool ReplacingFile::open(QIODevice::OpenMode mode)
{
    return writer_->file.open(mode);
}

qint64 ReplacingFile::write(const QByteArray& bytes)
{
    return writer_->file.write(bytes);
}

FileHandle ReplacingFile::handle() const
{
    return writer_->file.handle();
}

void ReplacingFile::cancelWriting()
{
    writer_->file.cancelWriting();
}

bool ReplacingFile::commit()
{
    return writer_->file.commit();
}

QString ReplacingFile::errorString() const
{
    return writer_->file.errorString();
}

}  // namespace platform
