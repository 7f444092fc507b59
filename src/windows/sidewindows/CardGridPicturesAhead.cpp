#include "windows/sidewindows/CardGridPicturesAhead.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/DeckPictures.h"
#include "windows/sidewindows/CardBookGrid.h"

#include <array>
#include <future>
#include <mutex>
#include <utility>

namespace windows {
namespace {

using Pictures = std::array<QImage, catalogue::CardCount + 1>;

struct Ahead {
    std::mutex mutex;
    bool started = false;
    qreal ratio = 0;
    int pictureOffset = 0;
    int pictureSource = 0;  // the decks' picture sources when it began
    std::future<Pictures> decoding;
    bool decoded = false;
    Pictures pictures;
};

Ahead& TheAhead()
{
    static Ahead ahead;
    return ahead;
}

}  // namespace

void DecodeCardGridPicturesAhead(qreal ratio)
{
    Ahead& ahead = TheAhead();
    const std::lock_guard<std::mutex> lock(ahead.mutex);
    if (ahead.started)
        return;
    ahead.started = true;
    ahead.ratio = ratio;
    ahead.pictureOffset = catalogue::DeckAttributesOf(0).pictureOffset;
    ahead.pictureSource = catalogue::PictureSourceGeneration();
    ahead.decoding = std::async(std::launch::async, [ratio, offset = ahead.pictureOffset] {
        Pictures pictures;
        for (int card = 1; card <= catalogue::CardCount; ++card)
            pictures[size_t(card)] =
                catalogue::LoadSmallPicture(card + offset, ratio, CardGridModel::ThumbnailEighths);
        return pictures;
    });
}

QImage TakeCardGridPictureAhead(int number, qreal ratio)
{
    Ahead& ahead = TheAhead();
    const std::lock_guard<std::mutex> lock(ahead.mutex);
    const int card = number - ahead.pictureOffset;
    if (!ahead.started || ratio != ahead.ratio || card < 1 || card > catalogue::CardCount)
        return {};
    // Decoded before the deck took other pictures: of no use.
    if (ahead.pictureSource != catalogue::PictureSourceGeneration())
        return {};
    if (!ahead.decoded) {
        ahead.pictures = ahead.decoding.get();
        ahead.decoded = true;
    }
    return std::exchange(ahead.pictures[size_t(card)], QImage());
}

}  // namespace windows
