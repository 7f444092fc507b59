/*
 * Splits a card number into suit and rank: card 14 gives index 1 and rank 1, so PaintStaven paints
 * its first scene.
 */
#include "TarotScenes.h"

#include "TarotSceneKit.h"

namespace painter {
namespace tarot {

void PaintScene(QPainter& p, int card)
{
    if (card < 1 || card > 52)
        return;
    using SuitFn = void (*)(QPainter&, int);
    static const SuitFn suits[4] = {PaintMunten, PaintStaven, PaintBekers, PaintZwaard};
    p.save();
    suits[(card - 1) / 13](p, (card - 1) % 13 + 1);
    p.restore();
}

}  // namespace tarot
}  // namespace painter
