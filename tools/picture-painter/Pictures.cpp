#include "Pictures.h"

#include "Decks.h"
#include "DrawKit.h"
#include "OraclePage.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/OracleNumbering.h"

namespace painter {

QImage PaintPicture(int number, int scale, const std::vector<catalogue::OracleTable>& oracle)
{
    if (number < 1 || number > catalogue::LastPicture)
        return {};
    const ScopedPaintScale scaled(scale);
    if (catalogue::IsOraclePicture(number)) {
        const int table = catalogue::OracleTableOfPicture(number);
        const int card = catalogue::OracleCardOfPicture(number);
        if (oracle.size() != catalogue::OracleTableCount ||
            oracle[table].size() < static_cast<size_t>(card))
            return {};
        return PaintOraclePage(oracle[table][card - 1], static_cast<unsigned>(number));
    }
    const int deck = (number - 1) / catalogue::CardCount;
    const int card = (number - 1) % catalogue::CardCount + 1;
    switch (deck) {
        case catalogue::Speelkaarten:
            return PaintPlayingCard(card);
        case catalogue::RiderWaiteTarot:
            return PaintTarotCard(card);
        case catalogue::Sybilla:
            return PaintSybillaCard(card);
        default:
            return PaintLenormandCard(card);
    }
}

QByteArray PaintPictureJpeg(int number, int scale,
                            const std::vector<catalogue::OracleTable>& oracle)
{
    const QImage image = PaintPicture(number, scale, oracle);
    return image.isNull() ? QByteArray() : EncodeJpeg(image, JpegQuality);
}

}  // namespace painter
