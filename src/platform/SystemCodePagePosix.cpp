#include "platform/SystemCodePage.h"

#include "saved/SpreadListFile.h"

namespace platform {

bool AnsiCodePageIsWindows1252()
{
    return true;
}

QString DecodeAnsi(QByteArrayView bytes)
{
    return saved::DecodeWindows1252(bytes.toByteArray());
}

std::optional<QByteArray> EncodeAnsiLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        if (!saved::EncodeWindows1252(line, bytes))
            return std::nullopt;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace platform
