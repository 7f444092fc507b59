// Texts as the user gets them: a copy that the clipboard refused is
// reported, bold captions are drawn bold, and the help text keeps its lines.

#include "FakeClipboard.h"
#include "MainWindowFixture.h"
#include "windows/platformglue/QtFonts.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

using testing::FakeClipboard;
using testing::MainWindowFixture;
using windows::MainWindow;

namespace {

// The dark ink a widget's text puts on the screen: what it draws with its
// text less what it draws without.
qint64 Darkness(const QImage& image)
{
    // White adds 0 and black 255 per pixel, so ten black pixels on white give 2550. The 64-bit sum
    // leaves ample room for large pictures.
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    return sum;
}

// Draws the control twice in the wanted weight, with its text and without, and returns the
// difference, so that borders and background cancel out. The control gets its own text and font
// back, which lets it be measured again in the other weight. Works for any control with text() and
// setText().
template <typename Control>
qint64 TextInk(Control* control, bool bold)
{
    QFont font = control->font();
    const QFont kept = font;
    font.setBold(bold);
    control->setFont(font);
    const QString text = control->text();
    const qint64 withText = Darkness(control->grab().toImage());
    control->setText(QString());
    const qint64 without = Darkness(control->grab().toImage());
    control->setText(text);
    control->setFont(kept);
    // The sign depends on whether the text is darker or lighter than its background; only the
    // amount counts.
    return std::abs(withText - without);
}

QWidget* BoldControl(const QString& name)
{
    if (name == QLatin1String("Orakel: Laat het Orakel"))
        return testing::Child<QPushButton>(testing::oracleWindow(), "btOrakel");
    if (name == QLatin1String("Orakel: Sluiten"))
        return testing::Child<QToolButton>(testing::oracleWindow(), "btBack");
    if (name == QLatin1String("Orakel: (Kaart 4)"))
        return testing::Child<QToolButton>(testing::oracleWindow(), "btResult");
    if (name == QLatin1String("main: 10x > Klembord"))
        return testing::Control<QPushButton>("bt10X");
    if (name == QLatin1String("main: <O>"))
        return testing::Control<QToolButton>("btOmsch");
    return testing::Child<QLabel>(testing::magicCardWindow(), "lblMagic");
}

// QAbstractButton covers both push buttons and tool buttons. Anything else has to be a QLabel,
// since the cast result is used without a check.
qint64 InkOf(QWidget* control, bool bold)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return TextInk(button, bold);
    return TextInk(qobject_cast<QLabel*>(control), bold);
}

}  // namespace

class ReadableTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windows::RegisterDesignFonts(); }

    // ---- Clipboard ----

    void copyThatTheClipboardRefusesIsReported_data()
    {
        QTest::addColumn<bool>("fourCards");
        QTest::newRow("10x > Klembord") << false;
        QTest::newRow("TxT") << true;
    }
    void copyThatTheClipboardRefusesIsReported()
    {
        QFETCH(bool, fourCards);
        FakeClipboard clipboard(true);
        MainWindowFixture fx;
        if (fourCards)
            QTest::mouseClick(testing::Control<QToolButton>("btPlusMin"), Qt::LeftButton);
        QTest::mouseClick(fourCards
                              ? static_cast<QWidget*>(testing::Control<QToolButton>("bt4Xtxt"))
                              : testing::Control<QPushButton>("bt10X"),
                          Qt::LeftButton);
        QCOMPARE(clipboard.writes, 1);
        QCOMPARE(fx.dialogs.errors.size(), 1);
        QVERIFY2(
            fx.dialogs.errors.first().contains(QStringLiteral("klembord"), Qt::CaseInsensitive),
            qPrintable(fx.dialogs.errors.first()));
        QVERIFY(fx.dialogs.informations.isEmpty());
    }

    void copyThatTheClipboardTakesIsSilent()
    {
        FakeClipboard clipboard(false);
        MainWindowFixture fx;
        QTest::mouseClick(testing::Control<QPushButton>("bt10X"), Qt::LeftButton);
        QCOMPARE(clipboard.Text(), fx.form->model().readingTexts().TenCardTexts[0]);
        QVERIFY(fx.dialogs.errors.isEmpty());
    }

    // ---- Bold captions ----

    void boldCaptionsAreDrawnBold_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("withDesignFonts");
        // Six controls with two rows each make twelve rows, because bold must also show when the
        // design fonts are missing and another family takes their place.
        for (const char* name : {"Orakel: Laat het Orakel", "Orakel: Sluiten", "Orakel: (Kaart 4)",
                                 "main: 10x > Klembord", "main: <O>", "Magic Card: label"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name) << true;
            QTest::addRow("%s, Tahoma missing", name) << QString::fromLatin1(name) << false;
        }
    }
    void boldCaptionsAreDrawnBold()
    {
        QFETCH(QString, control);
        QFETCH(bool, withDesignFonts);
        // The fonts go before the window is built, so its controls never get to use them.
        if (!withDesignFonts)
            QFontDatabase::removeAllApplicationFonts();
        MainWindowFixture fx;
        QWidget* w = BoldControl(control);
        w->show();  // hidden controls are drawn all the same
        // This shows only that the font asks for bold. The ink measured below shows whether bold
        // is really drawn.
        QVERIFY(w->font().bold());
        const qint64 bold = InkOf(w, true);
        const qint64 regular = InkOf(w, false);
        // The fonts are put back before the checks that can end the test early, so a failure here
        // does not spoil the tests that follow.
        if (!withDesignFonts)
            windows::RegisterDesignFonts();
        // Without any text both values would be 0 and the comparison below would hold. That one
        // asks for a fifth more ink: 1000 for regular needs at least 1200 for bold.
        QVERIFY2(regular > 0, "no text drawn");
        // A bold face puts clearly more ink on the screen than the regular.
        QVERIFY2(bold * 10 >= regular * 12,
                 qPrintable(QStringLiteral("%1: bold %2, regular %3 (%4)")
                                .arg(control)
                                .arg(bold)
                                .arg(regular)
                                .arg(QFontInfo(w->font()).family())));
    }

    // ---- The help text ----

    void helpTextLinesDoNotWrap()
    {
        MainWindowFixture fx;
        QTest::mouseClick(testing::Control<QToolButton>("btHelp2"), Qt::LeftButton);
        QPlainTextEdit* memo = testing::Child<QPlainTextEdit>(testing::helpWindow(), "Memo1");
        if (QFontInfo(memo->font()).family() != QStringLiteral("Tahoma"))
            QSKIP("Tahoma (Debian fonts-wine) is not installed");
        QCoreApplication::processEvents();
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
        QVERIFY(layout);
        QStringList wrapped;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            layout->ensureBlockLayout(block);
            if (block.layout()->lineCount() > 1)
                wrapped << block.text();
        }
        QVERIFY(memo->document()->blockCount() > 100);
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ReadableTextsTest)
#include "test_readable_texts.moc"
