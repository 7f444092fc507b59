// The spread model without a window: the reading texts it builds from what
// it shows, reopening a saved line, and the steps of a save.

#include "FakeDialogs.h"
#include "WorkingDirectory.h"
#include "catalogue/CardNumber.h"
#include "catalogue/CardTables.h"
#include "saved/SpreadLine.h"
#include "spread/SpreadModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(saved::SpreadCode)

using spread::SpreadModel;
using testing::FakeDialogs;
using testing::FileBytes;
using testing::FixedWorld;
using testing::WorkingDirectory;

namespace {

const QChar CR(u'\r');

}  // namespace

class SpreadModelTest : public QObject {
    Q_OBJECT

private slots:
    // The four-card text leads with the card names and follows with the
    // keywords, whichever the labels show; GrandLenormand lists the long
    // hints instead.
    void readingTextsFollowWhatIsShown_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<int>("mode");
        for (int deck = 0; deck < catalogue::DeckCount; ++deck)
            for (int mode = 0; mode < 3; ++mode)
                QTest::addRow("deck %d, labels %d", deck, mode) << deck << mode;
    }
    void readingTextsFollowWhatIsShown()
    {
        QFETCH(int, deck);
        QFETCH(int, mode);
        FixedWorld world(7, QDate(2024, 12, 14));
        SpreadModel model;
        model.ChooseSpread(38, 20, 1, deck);
        model.SetLabelMode(mode);
        const spread::SpreadState& s = model.state();

        QString expected = QStringLiteral("Kaartjes voor 14-12-2024: ") + CR;
        if (deck == catalogue::GrandLenormand) {
            for (int k = 1; k <= 4; ++k)
                expected +=
                    QStringLiteral(" %1) ").arg(k) + catalogue::LenormandHint(s.Cards[k]) + CR;
            expected += CR;
        } else {
            for (const auto* texts : {&s.CardNames, &s.CardKeywords})
                expected += QLatin1Char(' ') + (*texts)[1] + " + " + (*texts)[2] + " + " +
                            (*texts)[3] + " = " + (*texts)[4] + " / mc: " + (*texts)[11] + CR;
        }
        QCOMPARE(model.readingTexts().FourCardTexts[deck], expected);
        QVERIFY(model.readingTexts().TenCardTexts[deck].startsWith(
            QStringLiteral("Mijn kaartjes van 14-12-2024: ") + CR));
    }

    // A random keyword draw shows blue words on the labels; the reading
    // texts keep the basic keywords.
    void randomKeywordsLeaveTheReadingTexts()
    {
        FixedWorld world;
        SpreadModel model;
        model.ChooseSpread(5, 13, 52, 0);
        model.SetLabelMode(texts::LabelsBasicKeyword);
        const texts::ReadingTexts before = model.readingTexts();
        const auto keywords = model.shown().labels;
        model.ShowRandomKeywords();
        QVERIFY(model.shown().randomKeywords);
        QVERIFY(model.shown().labels != keywords);
        QCOMPARE(model.readingTexts().FourCardTexts, before.FourCardTexts);
        QCOMPARE(model.readingTexts().TenCardTexts, before.TenCardTexts);
    }

    // A saved line's code becomes the spread, as if chosen by hand; a number
    // outside the chooser's items keeps the previous choice there.
    void reopenChoosesTheSavedSpread_data()
    {
        QTest::addColumn<saved::SpreadCode>("code");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("deck");
        QTest::newRow("valid") << saved::SpreadCode{3, 5, 13, 52} << QList<int>{5, 13, 52} << 3;
        QTest::newRow("card 60") << saved::SpreadCode{1, 60, 13, 52} << QList<int>{38, 13, 52} << 1;
        QTest::newRow("card 0") << saved::SpreadCode{2, 5, 0, 52} << QList<int>{5, 20, 52} << 2;
        QTest::newRow("deck 4") << saved::SpreadCode{4, 5, 13, 52} << QList<int>{5, 13, 52} << 0;
    }
    void reopenChoosesTheSavedSpread()
    {
        QFETCH(saved::SpreadCode, code);
        QFETCH(QList<int>, cards);
        QFETCH(int, deck);
        FixedWorld world;
        SpreadModel model;
        model.ChooseSpread(38, 20, 1, 0);
        QSignalSpy chooserShows(&model, &SpreadModel::chooserSelected);

        model.ReopenSpread(code);
        const spread::SpreadState& s = model.state();
        QCOMPARE((QList<int>{s.Cards[1], s.Cards[2], s.Cards[3]}), cards);
        QCOMPARE(s.DeckIndex, deck);
        QCOMPARE(s.Cards[4], spread::WrapCardNumber(cards[0] + cards[1] + cards[2]));
        QCOMPARE(s.MagicCard, spread::MagicCardOf(s.Cards));
        QVERIFY(model.AlreadySaved());
        // The choosers end on the cards and deck shown.
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(model.ChooserIndex(k), cards[k - 1] - 1);
        QCOMPARE(model.ChooserIndex(spread::DeckChooser), deck);
        QVERIFY(!chooserShows.isEmpty());
    }

    // Saving: the card names on the labels while the comment is asked for,
    // the line appended, the spread counted as saved, the mode put back.
    // The window asks and tells; the model shows no dialog of its own.
    void saveAppendsTheSpreadAndMarksItSaved()
    {
        WorkingDirectory work;
        FixedWorld world(7, QDate(2024, 12, 14));
        FakeDialogs dialogs;
        SpreadModel model;
        model.ChooseSpread(38, 20, 1, 0);
        model.SetLabelMode(texts::LabelsNone);
        QSignalSpy modes(&model, &SpreadModel::labelModeChanged);
        QSignalSpy busy(&model, &SpreadModel::busyChanged);
        int refreshed = 0;
        QStringList shownAfterSave;
        model.SetListRefresher([&](const saved::ListChange& change) {
            ++refreshed;
            shownAfterSave = change.list.lines;
        });
        const spread::SpreadState& s = model.state();
        QStringList offered;
        int modeWhileAsked = -1;
        const auto ask = [&](const QString& defaultComment) -> std::optional<QString> {
            offered << defaultComment;
            modeWhileAsked = model.LabelMode();
            return QStringLiteral("Werk of liefde?");
        };

        const SpreadModel::SaveReport report = model.RequestSave(ask);
        QVERIFY(!report.alreadySaved);
        QVERIFY2(report.written, qPrintable(report.written.error));
        QCOMPARE(offered, QStringList{QStringList({s.CardNames[1], s.CardNames[2], s.CardNames[3]})
                                          .join(QLatin1Char(','))});
        QCOMPARE(modeWhileAsked, int(texts::LabelsCardNames));
        const QByteArray line =
            model.TodayText().toLatin1() + " (Werk of liefde?) [0] 38 20 01\r\n";
        QCOMPARE(model.TodayText().size(), 9);
        QCOMPARE(FileBytes(QStringLiteral("MorvelinLijst.txt")), line);
        QCOMPARE(FileBytes(QStringLiteral("MorvelinLijst.bak")), line);
        QVERIFY(model.AlreadySaved());
        QCOMPARE(refreshed, 1);
        QCOMPARE(shownAfterSave, QStringList{QString::fromLatin1(line.chopped(2))});
        QCOMPARE(busy.size(), 2);
        QCOMPARE(modes.size(), 2);
        QCOMPARE(modes[0][0].toInt(), int(texts::LabelsCardNames));
        QCOMPARE(model.LabelMode(), int(texts::LabelsNone));

        // Once saved, "Bewaren" asks nothing and writes nothing: the window
        // only says so.
        const SpreadModel::SaveReport again = model.RequestSave(ask);
        QVERIFY(again.alreadySaved);
        QVERIFY(again.written);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(FileBytes(QStringLiteral("MorvelinLijst.txt")), line);
        QCOMPARE(modes.size(), 2);
        QVERIFY(dialogs.informations.isEmpty());
        QVERIFY(dialogs.inputs.empty());
        QVERIFY(dialogs.errors.isEmpty());
    }

    void cancelledSaveWritesNothing()
    {
        WorkingDirectory work;
        FixedWorld world;
        FakeDialogs dialogs;
        SpreadModel model;
        model.ChooseSpread(38, 20, 1, 2);
        model.SetLabelMode(texts::LabelsBasicKeyword);
        int asked = 0;
        const SpreadModel::SaveReport report =
            model.RequestSave([&](const QString&) -> std::optional<QString> {
                ++asked;
                return std::nullopt;
            });
        QCOMPARE(asked, 1);
        QVERIFY(!report.alreadySaved);
        QVERIFY(report.written);  // nothing to tell
        QVERIFY(!QFile::exists(QStringLiteral("MorvelinLijst.txt")));
        QVERIFY(!model.AlreadySaved());
        QCOMPARE(model.LabelMode(), int(texts::LabelsBasicKeyword));
        QCOMPARE(model.shown().labels[1], model.state().CardKeywords[1]);
        QVERIFY(dialogs.inputs.empty());
    }

    // The list holds the spread even when the backup cannot be written: it
    // counts as saved, the failure is reported to the window, the names stay
    // on the labels.
    void failureAfterTheListIsWrittenStillCountsAsSaved()
    {
        WorkingDirectory work;
        FixedWorld world;
        FakeDialogs dialogs;
        SpreadModel model;
        model.ChooseSpread(38, 20, 1, 0);
        model.SetLabelMode(texts::LabelsNone);
        QVERIFY(QDir().mkdir(QStringLiteral("MorvelinLijst.bak")));  // no file can go there
        const SpreadModel::SaveReport report =
            model.RequestSave([](const QString&) { return std::optional(QStringLiteral("x")); });
        QVERIFY(!report.alreadySaved);
        QVERIFY(!report.written);
        QVERIFY2(report.written.error.contains(QStringLiteral("MorvelinLijst.bak")),
                 qPrintable(report.written.error));
        QVERIFY(dialogs.errors.isEmpty());
        QVERIFY(model.AlreadySaved());
        QCOMPARE(model.LabelMode(), int(texts::LabelsCardNames));
        QVERIFY(FileBytes(QStringLiteral("MorvelinLijst.txt")).endsWith(" (x) [0] 38 20 01\r\n"));
    }
};

QTEST_GUILESS_MAIN(SpreadModelTest)
#include "test_spread_model.moc"
