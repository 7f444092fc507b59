#include "sharing/SpreadPicture.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/CardTables.h"
#include "palette/PictureFont.h"
#include "palette/ProgramColours.h"
#include "texts/DateText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace sharing {
namespace {

// The main window's measures: its width, the picture boxes and their
// columns. The rows are further apart than on screen, to leave room for a
// name and a keyword under every card.
constexpr int PictureWidth = 468;
constexpr qreal BoxWidth = 96;
constexpr qreal BoxHeight = 147;
constexpr qreal FirstRowTop = 40;
constexpr qreal TextLineHeight = 15;
constexpr qreal TextTop = 2;  // gap between a picture box and its name
constexpr qreal RowPitch = BoxHeight + TextTop + 2 * TextLineHeight + 6;
constexpr qreal BottomMargin = 10;
// A text may run a little past its box, into the gap to the next card.
constexpr qreal TextOverhang = 4;

struct Slot {
    int entry;
    qreal left;
    int row;
};
// Left edges as on the main window; the Magic Card sits at the lower left,
// where the window names it ("MC: ").
constexpr Slot TenCardSlots[] = {
    {1, 11, 0},
    {2, 116, 0},
    {3, 219, 0},
    {4, 358, 0},
    {5, 64, 1},
    {6, 170, 1},
    {7, 278, 1},
    {8, 116, 2},
    {9, 220, 2},
    {10, 168, 3},
    {MagicCardEntry, 11, 3},
};
constexpr int FourCardSlotCount = 4;

// Draws one line centred in rect: a smaller font where the text is too
// wide, and an ellipsis only where even the smallest is.
void DrawFittedLine(QPainter& painter, const QRectF& rect, const QString& text, bool bold)
{
    constexpr int LargestPixels = 12;
    constexpr int SmallestPixels = 9;
    // The loop runs at least once; it ends on the smallest size when none fits.
    QFont font;
    for (int pixels = LargestPixels; pixels >= SmallestPixels; --pixels) {
        font = palette::PictureFont(pixels, bold);
        if (QFontMetricsF(font).horizontalAdvance(text) <= rect.width())
            break;
    }
    painter.setFont(font);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shown);
}

}  // namespace

SpreadPictureContent ContentOf(const spread::SpreadState& state, const QDate& date)
{
    SpreadPictureContent content;
    content.tenCards = state.TenCardMode;
    content.deck = state.DeckIndex < 0 ? 0 : state.DeckIndex;
    content.date = date;
    for (int k = 1; k <= spread::PositionCount; ++k) {
        const int card = state.Cards[k];
        content.cards[k] = {card ? card + state.PictureOffset : 0, state.CardNames[k],
                            state.CardKeywords[k]};
    }
    // The Magic Card's keyword of its deck: in GrandLenormand the state
    // keeps its long text in that place, too long for one line.
    const int magic = state.MagicCard;
    content.cards[MagicCardEntry] = {
        magic ? magic + state.PictureOffset : 0, state.CardNames[spread::MagicSlot],
        magic ? catalogue::CardKeywordIn(content.deck, magic) : QString()};
    return content;
}

QString HeadingText(int deck, const QDate& date)
{
    return QStringLiteral("Legging van %1 \u2014 %2")
        .arg(texts::DateText(date), catalogue::DeckName(deck));
}

SpreadPictureLayout LayoutSpreadPicture(bool tenCards)
{
    SpreadPictureLayout layout;
    const int slotCount = tenCards ? int(std::size(TenCardSlots)) : FourCardSlotCount;
    int rows = 0;
    for (int i = 0; i < slotCount; ++i) {
        const Slot& slot = TenCardSlots[i];
        PlacedCard placed;
        placed.entry = slot.entry;
        placed.box = QRectF(slot.left, FirstRowTop + slot.row * RowPitch, BoxWidth, BoxHeight);
        const qreal textLeft = slot.left - TextOverhang;
        const qreal textWidth = BoxWidth + 2 * TextOverhang;
        placed.nameRect =
            QRectF(textLeft, placed.box.bottom() + TextTop, textWidth, TextLineHeight);
        placed.keywordRect = QRectF(textLeft, placed.nameRect.bottom(), textWidth, TextLineHeight);
        layout.cards.push_back(placed);
        rows = std::max(rows, slot.row + 1);
    }
    const qreal lastTextBottom = layout.cards.back().keywordRect.bottom();
    layout.size = QSize(PictureWidth, qCeil(lastTextBottom + BottomMargin));
    layout.heading = QRectF(0, 8, PictureWidth, 24);
    return layout;
}

QRectF PictureRectIn(const QRectF& box, const QSizeF& pictureSize)
{
    QSizeF size = pictureSize;
    if (size.width() > box.width() || size.height() > box.height())
        size.scale(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.left() + (box.width() - size.width()) / 2,
                  box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
}

QString NameLineOf(const SpreadPictureContent& content, int entry)
{
    const QString& name = content.cards[entry].name;
    return entry == MagicCardEntry ? QStringLiteral("MC: ") + name : name;
}

QImage CardPictureFor(int pictureNumber)
{
    if (pictureNumber <= 0)
        return {};
    return catalogue::LoadPictureForRatio(pictureNumber, SharedPictureScale);
}

void PaintSpreadPicture(QPainter& painter, const SpreadPictureContent& content)
{
    PaintSpreadPicture(painter, content, &CardPictureFor);
}

void PaintSpreadPicture(QPainter& painter, const SpreadPictureContent& content,
                        const CardPictures& pictures)
{
    const SpreadPictureLayout layout = LayoutSpreadPicture(content.tenCards);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(layout.size)), palette::MainWindowBackground);

    painter.setPen(palette::AccentPurple);
    painter.setFont(palette::PictureFont(16, true));
    painter.drawText(layout.heading, Qt::AlignCenter | Qt::TextSingleLine,
                     HeadingText(content.deck, content.date));

    for (const PlacedCard& placed : layout.cards) {
        const CardFace& face = content.cards[placed.entry];
        const QImage picture = pictures(face.pictureNumber);
        if (!picture.isNull())
            painter.drawImage(PictureRectIn(placed.box, picture.deviceIndependentSize()), picture);
        painter.setPen(placed.entry == MagicCardEntry ? palette::AccentPurple
                                                      : palette::PictureText);
        DrawFittedLine(painter, placed.nameRect, NameLineOf(content, placed.entry), true);
        painter.setPen(palette::PictureText);
        DrawFittedLine(painter, placed.keywordRect, face.keyword, false);
    }
    painter.restore();
}

QImage RenderSpreadPicture(const SpreadPictureContent& content, qreal scale)
{
    const QSize logical = LayoutSpreadPicture(content.tenCards).size;
    QImage image(logical * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(palette::MainWindowBackground);
    QPainter painter(&image);
    PaintSpreadPicture(painter, content);
    painter.end();
    return image;
}

}  // namespace sharing
