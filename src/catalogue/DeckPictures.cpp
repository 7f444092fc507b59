#include "catalogue/DeckPictures.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"

#include <QDir>
#include <QFile>

#include <array>
#include <atomic>
#include <mutex>

namespace catalogue {
namespace {

// The small pictures of the card book are decoded ahead on a thread of
// their own: the folders are read there too.
struct Sources {
    std::mutex mutex;
    std::array<QString, DeckCount> ownFolders;
    OwnFolderFinder finder = nullptr;
};

Sources& TheSources()
{
    static Sources sources;
    return sources;
}

std::atomic<int> generation{0};

QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An own picture is a few ten kilobytes; anything far larger is not
    // one this program stored.
    constexpr qint64 LargestStored = 4 * 1024 * 1024;
    if (file.size() > LargestStored)
        return {};
    return file.readAll();
}

struct OwnBytes {
    QByteArray single;
    QByteArray doubleSize;
};

OwnBytes ReadOwn(int deck, int card, qreal ratio)
{
    const QString folder = OwnPicturesFolder(deck);
    if (folder.isEmpty() || card < 1 || card > CardCount)
        return {};
    const QDir dir(folder);
    OwnBytes bytes;
    if (ratio > 1.0)
        bytes.doubleSize = ReadWhole(dir.filePath(OwnPictureFileName(card, true)));
    if (bytes.doubleSize.isEmpty())
        bytes.single = ReadWhole(dir.filePath(OwnPictureFileName(card, false)));
    return bytes;
}

}  // namespace

PictureSource PictureSourceOf(int deck)
{
    return OwnPicturesFolder(deck).isEmpty() ? PictureSource::Painted : PictureSource::Own;
}

QString OwnPicturesFolder(int deck)
{
    if (!IsDeck(deck))
        return {};
    Sources& sources = TheSources();
    const std::lock_guard<std::mutex> lock(sources.mutex);
    return sources.ownFolders[size_t(deck)];
}

namespace {

bool ReplaceFolder(int deck, const QString& folder)
{
    Sources& sources = TheSources();
    const std::lock_guard<std::mutex> lock(sources.mutex);
    if (sources.ownFolders[size_t(deck)] == folder)
        return false;
    sources.ownFolders[size_t(deck)] = folder;
    ++generation;
    return true;
}

// The set of the deck as it is on the disk now, when the one known went
// missing; true when that is another. The windows hear of it after the
// picture being loaded (perhaps on another thread) is shown.
bool FollowMovedSet(int deck)
{
    OwnFolderFinder finder = nullptr;
    {
        Sources& sources = TheSources();
        const std::lock_guard<std::mutex> lock(sources.mutex);
        finder = sources.finder;
    }
    if (!finder || !ReplaceFolder(deck, finder(deck)))
        return false;
    QMetaObject::invokeMethod(
        &PictureSources(), [deck] { emit PictureSources().changed(deck); }, Qt::QueuedConnection);
    return true;
}

}  // namespace

void SetOwnPicturesFolder(int deck, const QString& folder)
{
    if (IsDeck(deck) && ReplaceFolder(deck, folder))
        emit PictureSources().changed(deck);
}

void SetOwnFolderFinder(OwnFolderFinder finder)
{
    Sources& sources = TheSources();
    const std::lock_guard<std::mutex> lock(sources.mutex);
    sources.finder = finder;
}

int PictureSourceGeneration()
{
    return generation;
}

QString OwnPictureFileName(int card, bool doubleSize)
{
    return QStringLiteral("%1%2.jpg")
        .arg(card, 2, 10, QLatin1Char('0'))
        .arg(doubleSize ? QStringLiteral("@2x") : QString());
}

bool CardOfPictureNumber(int number, int& deck, int& card)
{
    for (int d = 0; d < DeckCount; ++d) {
        const int offset = DeckAttributesOf(d).pictureOffset;
        if (number > offset && number <= offset + CardCount) {
            deck = d;
            card = number - offset;
            return true;
        }
    }
    return false;
}

QImage LoadOwnPicture(int deck, int card, qreal ratio)
{
    OwnBytes bytes = ReadOwn(deck, card, ratio);
    if (bytes.single.isEmpty() && bytes.doubleSize.isEmpty() && FollowMovedSet(deck))
        bytes = ReadOwn(deck, card, ratio);
    return PictureForRatio(bytes.single, bytes.doubleSize, ratio);
}

QImage LoadSmallOwnPicture(int deck, int card, qreal ratio, int eighths)
{
    OwnBytes bytes = ReadOwn(deck, card, ratio);
    if (bytes.single.isEmpty() && bytes.doubleSize.isEmpty() && FollowMovedSet(deck))
        bytes = ReadOwn(deck, card, ratio);
    return SmallPictureForRatio(bytes.single, bytes.doubleSize, ratio, eighths);
}

QImage CardPicture(int deck, int card, qreal ratio)
{
    return LoadPictureForRatio(card + DeckAttributesOf(deck).pictureOffset, ratio);
}

PictureSourceNotifier& PictureSources()
{
    static PictureSourceNotifier notifier;
    return notifier;
}

}  // namespace catalogue
