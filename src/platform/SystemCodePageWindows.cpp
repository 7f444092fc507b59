#include "platform/SystemCodePage.h"

#include <windows.h>

namespace platform {
namespace {

// The code page Windows calls ANSI. UTF-8 (65001, a beta option of
// Windows 10) counts as Windows-1252: a list that is valid UTF-8 is read
// as UTF-8 before the ANSI code page is asked, and any other would lose
// bytes as UTF-8.
UINT SystemAnsiCodePage()
{
    static const UINT page = ::GetACP();
    return page;
}

}  // namespace

bool AnsiCodePageIsWindows1252()
{
    const UINT page = SystemAnsiCodePage();
    return page == 1252 || page == CP_UTF8;
}

QString DecodeAnsi(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    const int size = int(bytes.size());
    const int units =
        ::MultiByteToWideChar(SystemAnsiCodePage(), 0, bytes.data(), size, nullptr, 0);
    QString text(units, Qt::Uninitialized);
    ::MultiByteToWideChar(SystemAnsiCodePage(), 0, bytes.data(), size,
                          reinterpret_cast<wchar_t*>(text.data()), units);
    return text;
}

std::optional<QByteArray> EncodeAnsiLines(const QStringList& lines)
{
    const QString text =
        lines.join(QLatin1String("\r\n")) + (lines.isEmpty() ? QString() : QStringLiteral("\r\n"));
    if (text.isEmpty())
        return QByteArray();
    const auto* units = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = int(text.size());
    // No best fit: "ő" must not quietly become "o" in a code page without it.
    BOOL lossy = FALSE;
    const int length = ::WideCharToMultiByte(SystemAnsiCodePage(), WC_NO_BEST_FIT_CHARS, units,
                                             size, nullptr, 0, nullptr, &lossy);
    if (lossy || length <= 0)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    ::WideCharToMultiByte(SystemAnsiCodePage(), WC_NO_BEST_FIT_CHARS, units, size, bytes.data(),
                          length, nullptr, &lossy);
    if (lossy)
        return std::nullopt;
    // What reads back otherwise (a character that the code page has no
    // byte for but a look-alike) is not the same text.
    if (DecodeAnsi(bytes) != text)
        return std::nullopt;
    return bytes;
}

}  // namespace platform
