#include "sharing/JournalBooklet.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "saved/FileErrorReason.h"
#include "sharing/ReadingPage.h"
#include "sharing/SpreadPicture.h"
#include "sharing/WholeFile.h"
#include "sharing/WholePdf.h"
#include "texts/LabelTexts.h"
#include "texts/ReadingTexts.h"

#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <optional>

namespace sharing {
namespace {

// The reading's spread as the main window counts and names it.
spread::SpreadState StateOf(const journal::ExportedReading& reading)
{
    spread::SpreadState state;
    state.DeckIndex = reading.deck;
    state.PictureOffset = catalogue::DeckAttributesOf(reading.deck).pictureOffset;
    for (int k = 1; k <= spread::PositionCount; ++k)
        spread::SetPosition(state, k, reading.cards[size_t(k)]);
    spread::CountMagicCard(state);
    return state;
}

// The ten-card reading text, as "10x > Klembord" copies it with the card
// names on the labels.
QString TenCardText(const journal::ExportedReading& reading)
{
    const spread::SpreadState state = StateOf(reading);
    const int deck = reading.deck;
    const texts::LabelUpdate update =
        texts::ComputeLabelUpdate(state, deck, texts::LabelsCardNames);
    texts::ReadingInputs inputs;
    for (int k = 1; k <= spread::PositionCount; ++k) {
        inputs.labels[size_t(k)] = update.labels[size_t(k)];
        // In GrandLenormand a picture's hint is its card's long text.
        inputs.hints[size_t(k)] = update.setPictureHints
                                      ? update.pictureHints[size_t(k)]
                                      : catalogue::LenormandHint(state.Cards[size_t(k)]);
    }
    inputs.magicLabel = update.magicLabel;
    inputs.magicHint = update.magicHint;
    const texts::ReadingTexts all =
        texts::BuildReadingTexts(inputs, texts::LabelsCardNames, reading.date);
    return all.TenCardTexts[size_t(deck)];
}

// Line breaks of any kind as the page's single CR.
QString WithPageBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

SpreadPictureContent ContentOfReading(const journal::ExportedReading& reading)
{
    SpreadPictureContent content;
    content.tenCards = true;
    content.deck = reading.deck;
    content.date = reading.date;
    const int offset = catalogue::DeckAttributesOf(reading.deck).pictureOffset;
    for (int entry = 1; entry <= MagicCardEntry; ++entry) {
        const int card = reading.cards[size_t(entry)];
        content.cards[size_t(entry)] = {card + offset, journal::CardNameOf(reading, entry),
                                        catalogue::CardKeywordIn(reading.deck, card)};
    }
    return content;
}

// The same image for the same picture, so that the PDF writer keeps each
// picture once however many pages show it.
class PictureCache {
public:
    QImage operator()(int number)
    {
        auto found = pictures_.find(number);
        if (found == pictures_.end())
            found = pictures_.emplace(number, CardPictureFor(number)).first;
        return found->second;
    }

private:
    std::map<int, QImage> pictures_;
};

}  // namespace

QString BookletPageText(const journal::ExportedReading& reading)
{
    const QString comment = WithPageBreaks(reading.comment);
    QString text = QStringLiteral("Opmerking: ") + comment + QLatin1Char('\r');
    text += QStringLiteral("Uitkomst: ") +
            (reading.outcome.isEmpty() ? QStringLiteral("(nog niets genoteerd)")
                                       : WithPageBreaks(reading.outcome)) +
            QLatin1Char('\r');
    if (!reading.hasSpread())
        return text + QStringLiteral("\r(Geen legging: de regel eindigt niet op een kaartcode.)\r");
    QString cards = TenCardText(reading);
    cards.remove(0, cards.indexOf(QLatin1Char('\r')) + 1);  // the heading line
    return text + QLatin1Char('\r') + cards;
}

journal::ExportResult WriteJournalBooklet(const std::vector<journal::ExportedReading>& readings,
                                          const QString& path,
                                          const journal::ExportProgress& progress)
{
    journal::ExportResult result;
    WholeFile file(path);
    if (!file.Begin()) {
        result.error = file.Error();
        return result;
    }
    bool painted = false;
    {
        // Closed before the file is checked, or removed when stopped.
        QPdfWriter writer(file.TemporaryPath());
        writer.setTitle(QStringLiteral("Mijn leggingen"));
        writer.setCreator(QStringLiteral("Quendrik vs 8.5"));
        SetUpReadingPage(writer);
        QPainter painter;
        if (painter.begin(&writer)) {
            PictureCache pictures;
            const CardPictures pictureOf = [&pictures](int number) { return pictures(number); };
            qsizetype done = 0;
            for (const journal::ExportedReading& reading : readings) {
                if (done > 0)
                    writer.newPage();
                const SpreadPictureContent content = ContentOfReading(reading);
                PaintReadingPage(painter, writer, reading.hasSpread() ? &content : nullptr,
                                 BookletPageText(reading), pictureOf);
                ++done;
                if (progress && !progress(done)) {
                    result.stopped = true;
                    break;
                }
            }
            painted = painter.end();
        }
    }
    if (result.stopped)
        return result;  // the new file goes with `file`
    // The PDF writer ignores its write errors (on a full disk the file
    // simply ends early): the file counts as written only when it is whole.
    if (painted && IsWholePdfFile(file.TemporaryPath()))
        file.Commit();
    else
        file.FailIncomplete();
    result.error = file.Error();
    return result;
}

}  // namespace sharing
