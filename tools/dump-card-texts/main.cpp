// Writes every text of the card tables to standard output as UTF-8, one text
// per line; the lines of a Lenormand hint each get a line of their own.

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"

#include <cstdio>

using namespace catalogue;

namespace {

void Print(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\r'))) {
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fputc('\n', stdout);
    }
}

}  // namespace

int main()
{
    for (int card = 1; card <= CardCount; ++card) {
        Print(PlayingCardName(card));
        Print(TarotCardName(card));
        Print(PlayingCardKeyword(card));
        Print(TarotKeyword(card));
        Print(LenormandKeyword(card));
        Print(LenormandHint(card));
        for (int word = 1; word <= PoolWordCount; ++word) {
            Print(PlayingCardPoolWord(card, word));
            Print(TarotPoolWord(card, word));
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
