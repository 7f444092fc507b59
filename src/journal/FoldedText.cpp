#include "journal/FoldedText.h"

namespace journal {
namespace {

void AppendFolded(QString& out, QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        out += (u >= u'A' && u <= u'Z') ? QChar(u + (u'a' - u'A')) : c;
        return;
    }
    // Marks are what a decomposition leaves of the accents.
    if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing ||
        c.category() == QChar::Mark_SpacingCombining)
        return;
    if (c.decompositionTag() != QChar::NoDecomposition) {
        // "é" is "e" and an accent; "ĳ" is "i" and "j".
        const QString parts = c.decomposition();
        for (QChar part : parts)
            AppendFolded(out, part);
        return;
    }
    out += c.toLower();
}

}  // namespace

QString FoldForFind(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        AppendFolded(out, c);
    return out;
}

}  // namespace journal
