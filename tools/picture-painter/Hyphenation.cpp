#include "Hyphenation.h"

#include <hyphen.h>
#include <QByteArray>
#include <memory>
#include <stdexcept>
#include <vector>

namespace painter {
namespace {

constexpr const char* PatternFile = "/usr/share/hyphen/hyph_nl_NL.dic";
constexpr QChar SoftHyphen(0x00AD);
// A break leaves at least two letters before it and three after it, as a
// compositor would; shorter pieces read badly.
constexpr int LeftMin = 2, RightMin = 3;

HyphenDict* Patterns()
{
    static const std::unique_ptr<HyphenDict, void (*)(HyphenDict*)> dict(
        hnj_hyphen_load(PatternFile), hnj_hyphen_free);
    if (!dict)
        throw std::runtime_error(std::string("Dutch hyphenation patterns missing: ") + PatternFile +
                                 " (Debian package hyphen-nl)");
    return dict.get();
}

// The word with soft hyphens; words the patterns cannot read (letters
// outside Latin-1, which the pattern file is written in) stay whole.
QString HyphenateWord(const QString& word)
{
    if (word.size() < LeftMin + RightMin)
        return word;
    for (QChar c : word)
        if (c.unicode() > 0xFF)
            return word;
    const QByteArray lower = word.toLower().toLatin1();
    std::vector<char> hyphens(lower.size() + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    const int failed =
        hnj_hyphen_hyphenate2(Patterns(), lower.constData(), static_cast<int>(lower.size()),
                              hyphens.data(), nullptr, &rep, &pos, &cut);
    QString result;
    for (qsizetype i = 0; i < word.size(); ++i) {
        result += word[i];
        const bool allowed = i + 1 >= LeftMin && word.size() - (i + 1) >= RightMin;
        // A break that changes the spelling (rep) is left out: the page
        // prints the word as written.
        const bool plain = !rep || !rep[i];
        if (!failed && allowed && plain && (hyphens[i] & 1))
            result += SoftHyphen;
    }
    if (rep) {
        for (qsizetype i = 0; i < lower.size(); ++i)
            free(rep[i]);
        free(rep);
        free(pos);
        free(cut);
    }
    return result;
}

}  // namespace

QString HyphenateDutch(const QString& text)
{
    QString result;
    QString word;
    for (QChar c : text) {
        if (c.isLetter()) {
            word += c;
            continue;
        }
        result += HyphenateWord(word);
        word.clear();
        result += c;
    }
    result += HyphenateWord(word);
    return result;
}

}  // namespace painter
