// Every copy to the clipboard, made as the user makes it: the two reading
// texts of the main window, "Lijst naar Klembord" in the list window, the
// spread's picture from the main window's menu and the chart of the
// statistics window. A clipboard held by another program refuses the copy,
// and the user is told so once; a clipboard that takes it holds exactly what
// was copied, and nothing is said.

#include "FakeClipboard.h"
#include "SavedSpreadsFixture.h"
#include "journal/StatisticsChart.h"
#include "sharing/SpreadPicture.h"
#include "windows/sidewindows/StatisticsChartView.h"
#include "windows/sidewindows/StatisticsWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace testing;

namespace {

const QString Refused = QStringLiteral("Het klembord kan niet worden geopend.");

const QStringList Lines = {
    QStringLiteral("02.jan.24 (Werk) [0] 10 20 30"),
    QStringLiteral("15.mrt.24 (Liefde) [1] 38 20 01"),
};

enum class Copy { TenCardTexts, FourCardTexts, List, SpreadPicture, StatisticsChart };

// What a copy should put on the clipboard: a text or a picture.
struct Content {
    QString text;
    QImage image;
};

// The spread the copies start from: in the Tarot deck rather than the
// first, so that a text of the wrong deck shows.
void Prepare(SavedSpreadsFixture& s)
{
    s.fx.chooseCards(38, 20, 1);
    s.fx.chooseDeck(1);
}

// Makes the copy as the user makes it, and says what it should have copied,
// worked out from what the windows show.
Content CopyAsTheUserDoes(Copy copy, SavedSpreadsFixture& s)
{
    const spread::SpreadModel& model = s.form->model();
    const int deck = model.state().DeckIndex;
    switch (copy) {
        case Copy::TenCardTexts:
            QTest::mouseClick(Control<QPushButton>("bt10X"), Qt::LeftButton);
            return {model.readingTexts().TenCardTexts[deck], {}};
        case Copy::FourCardTexts:
            QTest::mouseClick(Control<QToolButton>("btPlusMin"), Qt::LeftButton);
            QTest::mouseClick(Control<QToolButton>("bt4Xtxt"), Qt::LeftButton);
            return {model.readingTexts().FourCardTexts[deck], {}};
        case Copy::List:
            s.openList(Lines);
            QTest::mouseClick(Child<QPushButton>(s.list, "btKopieLst"), Qt::LeftButton);
            return {QString::fromLatin1(AnsiBytes(Lines)), {}};
        case Copy::SpreadPicture:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                            Qt::ControlModifier | Qt::ShiftModifier);
            return {
                {},
                sharing::RenderSpreadPicture(sharing::ContentOf(model.state(), platform::Today()))};
        case Copy::StatisticsChart: {
            s.openList(Lines);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
            windows::StatisticsWindow& statistics = Windows().statisticsWindow();
            QTest::mouseClick(Child<QPushButton>(&statistics, "btStatKopie"), Qt::LeftButton);
            const auto* chart = statistics.findChild<windows::StatisticsChartView*>();
            return {{}, chart ? journal::RenderStatisticsChart(chart->content(), 2.0) : QImage()};
        }
    }
    return {};
}

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

Q_DECLARE_METATYPE(Copy)

class ClipboardCopiesTest : public QObject {
    Q_OBJECT

private slots:
    void refusedCopyIsReportedOnce_data() { AddCopies(); }
    void refusedCopyIsReportedOnce()
    {
        QFETCH(Copy, copy);
        FakeClipboard clipboard(true);
        SavedSpreadsFixture s;
        Prepare(s);

        CopyAsTheUserDoes(copy, s);

        QCOMPARE(clipboard.writes, 1);
        QCOMPARE(s.dialogs.errors, QStringList{Refused});
        QVERIFY(s.dialogs.informations.isEmpty());
        // The other program's text is still there.
        QCOMPARE(clipboard.Text(), FakeClipboard::OtherProgramsText());
    }

    void takenCopyHoldsWhatWasCopied_data() { AddCopies(); }
    void takenCopyHoldsWhatWasCopied()
    {
        QFETCH(Copy, copy);
        FakeClipboard clipboard(false);
        SavedSpreadsFixture s;
        Prepare(s);

        const Content expected = CopyAsTheUserDoes(copy, s);

        QCOMPARE(clipboard.writes, 1);
        QCOMPARE(clipboard.Text(), expected.text);
        QCOMPARE(clipboard.Image(), expected.image);
        QVERIFY(!expected.text.isEmpty() || !expected.image.isNull());
        QVERIFY(s.dialogs.errors.isEmpty());
        QVERIFY(s.dialogs.informations.isEmpty());
    }

    // The system clipboard (Qt's, here on the offscreen platform) may hand a
    // picture back in a pixel format of its own: a copy it took is not
    // reported as refused.
    void systemClipboardTakesEveryCopySilently_data() { AddCopies(); }
    void systemClipboardTakesEveryCopySilently()
    {
        QFETCH(Copy, copy);
        SavedSpreadsFixture s;
        Prepare(s);
        QGuiApplication::clipboard()->setText(FakeClipboard::OtherProgramsText());

        const Content expected = CopyAsTheUserDoes(copy, s);

        const QClipboard* system = QGuiApplication::clipboard();
        if (expected.image.isNull())
            QCOMPARE(system->text(), expected.text);
        else
            QCOMPARE(Argb(system->image()), Argb(expected.image));
        QVERIFY(s.dialogs.errors.isEmpty());
    }

    // The chart is painted on a thread from the moment its content is set:
    // what the window shows is the chart of what it shows now, also after
    // another deck was chosen before the first paint came.
    void theChartShownIsTheChartOfItsContent()
    {
        SavedSpreadsFixture s;
        Prepare(s);
        s.openList(Lines);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        windows::StatisticsWindow& statistics = Windows().statisticsWindow();
        auto* chart = statistics.findChild<windows::StatisticsChartView*>();
        QVERIFY(chart);
        const auto shown = [chart] { return Argb(chart->grab().toImage()); };
        const auto expected = [chart] {
            return Argb(
                journal::RenderStatisticsChart(chart->content(), chart->devicePixelRatioF()));
        };
        const QImage first = shown();
        QCOMPARE(first, expected());
        auto* deck = Child<QComboBox>(&statistics, "cbStatDeck");
        deck->setCurrentIndex(deck->count() - 1);
        deck->setCurrentIndex(1);
        const QImage second = shown();
        QCOMPARE(second, expected());
        QVERIFY(second != first);
    }

private:
    static void AddCopies()
    {
        QTest::addColumn<Copy>("copy");
        QTest::newRow("10x > Klembord") << Copy::TenCardTexts;
        QTest::newRow("TxT (four cards)") << Copy::FourCardTexts;
        QTest::newRow("Lijst naar Klembord") << Copy::List;
        QTest::newRow("Kopieer legging als afbeelding") << Copy::SpreadPicture;
        QTest::newRow("Statistiek: Kopieer als afbeelding") << Copy::StatisticsChart;
    }
};

QTEST_MAIN(ClipboardCopiesTest)
#include "test_clipboard_copies.moc"
