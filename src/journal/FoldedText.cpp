#include "journal/FoldedText.h"

#include <QVarLengthArray>

namespace journal {
namespace {

using Folded = QVarLengthArray<char16_t, 256>;

void AppendFolded(Folded& out, QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        out.append((u >= u'A' && u <= u'Z') ? char16_t(u + (u'a' - u'A')) : u);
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
    out.append(c.toLower().unicode());
}

}  // namespace

QString FoldForFind(QStringView text)
{
    // Saved comments are mostly plain letters: those take the short way,
    // straight into the buffer, one test per character.
    Folded out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            out.append((u >= u'A' && u <= u'Z') ? char16_t(u + (u'a' - u'A')) : u);
        else
            AppendFolded(out, c);
    }
    return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

}  // namespace journal
