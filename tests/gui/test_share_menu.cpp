// The main window's menu for sharing a spread, driven as a user drives it:
// the right mouse button, the Menu key and Shift+F10 open it; its items and
// their keys copy the picture to the clipboard, save it through the save
// dialog and print the page through the print dialog. A picture or PDF
// that cannot be written leaves an older file of its name as it was and
// says why in Dutch.

#include "FailingFolder.h"
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "RunAsChild.h"
#include "SavedSpreadsFixture.h"
#include "catalogue/CardPicture.h"
#include "sharing/ReadingPage.h"
#include "sharing/SpreadPicture.h"
#include "windows/look/CardPictureBox.h"
#include "windows/mainwindow/SpreadShareMenu.h"
#include "windows/sidewindows/MagicCardWindow.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

using testing::AsNobody;
using testing::FileBytes;
using testing::MainWindowFixture;
using testing::RunInChild;
using windows::MainWindow;
using windows::SpreadShareMenu;

namespace {

SpreadShareMenu* ShareMenu(MainWindow* form)
{
    return form->findChild<SpreadShareMenu*>();
}

// Brings pictures to one footing before QCOMPARE, which counts two images as different when their
// pixel format or device pixel ratio differs, even with equal pixels. What comes back holds plain
// pixels at ratio 1, with no alpha.
QImage Rgb(const QImage& image)
{
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1);
    return copy;
}

// The picture the window's spread should give.
QImage ExpectedPicture(MainWindow* form)
{
    return Rgb(
        sharing::RenderSpreadPicture(sharing::ContentOf(form->model().state(), platform::Today())));
}

QImage ClipboardImage()
{
    return Rgb(QGuiApplication::clipboard()->image());
}

// A print dialog that chooses "print to file" with this file, or Cancel.
QString printTo;
// These variables carry orders to ScriptedPrintDialog and its findings back to the test. init()
// sets this one to false, so true means that the dialog was asked for within the present test.
bool printDialogShown = false;
bool printDialogAccepts = true;
// Not reset by init(), so it means something only once printDialogShown is true.
QPageSize printPageSize;
// Stands in for the real dialog, which would wait for a user. It notes what it was given, points
// the printer at a PDF file and answers as printDialogAccepts says.
bool ScriptedPrintDialog(QPrinter& printer, QWidget*)
{
    printDialogShown = true;
    // Read before the output format is changed, so this is the page size the printer had when the
    // dialog was called for.
    printPageSize = printer.pageLayout().pageSize();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    // On Cancel the printer has already been pointed at printTo, so a caller that printed in spite
    // of the false would leave a file there for the test to find.
    return printDialogAccepts;
}

// Writes the spread to path as a user does: a picture through the save
// dialog, a PDF through the print dialog's "print to file".
void WriteThroughTheMenu(MainWindowFixture& fx, const QString& path)
{
    // The ending picks the route: "legging.pdf" goes to the print action, "legging.png" and
    // "legging.jpg" to the save action. The comparison minds case, so ".PDF" would go to the save
    // dialog.
    if (path.endsWith(QLatin1String(".pdf"))) {
        // Set before the trigger, because the scripted dialog reads it while the action runs.
        printTo = path;
        ShareMenu(fx.form)->printAction()->trigger();
    } else {
        // The answer is queued first, as the save dialog asks for it during the trigger.
        fx.dialogs.saveAnswers.push_back(path);
        ShareMenu(fx.form)->saveAction()->trigger();
    }
}

}  // namespace

class ShareMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Without this a copy test could pass on the picture that an earlier test had left behind.
        QGuiApplication::clipboard()->clear();
        printDialogShown = false;
        printDialogAccepts = true;
        printTo.clear();
        SpreadShareMenu::SetPrintDialogRunner(&ScriptedPrintDialog);
    }
    // Runs after a failed test as well, so the scripted dialog does not stay installed when a
    // check returns early.
    void cleanup() { SpreadShareMenu::SetPrintDialogRunner(nullptr); }

    void rightButtonOpensTheMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("free background") << QStringLiteral("background");
        QTest::newRow("card picture") << QStringLiteral("Image5");
        QTest::newRow("label under a card") << QStringLiteral("Label9");
    }

    void rightButtonOpensTheMenu()
    {
        QFETCH(QString, target);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        QMenu* menu = ShareMenu(f)->menu();
        QVERIFY(!menu->isVisible());
        QWidget* widget = target == QLatin1String("background")
                              ? f->widget()
                              : f->widget()->findChild<QWidget*>(target);
        // A point of the background far from every control.
        const QPoint at =
            target == QLatin1String("background") ? QPoint(430, 330) : widget->rect().center();
        QVERIFY(widget->isVisible());
        QCOMPARE(f->widget()->childAt(widget->mapTo(f->widget(), at)),
                 target == QLatin1String("background") ? nullptr : widget);
        // Through the window, as the system delivers a click: the window
        // turns the right button into the request for a context menu.
        QTest::mouseClick(f->windowHandle(), Qt::RightButton, {}, widget->mapTo(f, at));
        QTRY_VERIFY(menu->isVisible());

        // Choosing the copy item with the mouse puts the picture on the
        // clipboard.
        QAction* copy = ShareMenu(f)->copyAction();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(ClipboardImage(), ExpectedPicture(f));
        QVERIFY(fx.dialogs.informations.isEmpty() && fx.dialogs.errors.isEmpty());
    }

    void menuReadsAsDesignedForEyesAndScreenReaders()
    {
        MainWindowFixture fx;
        QMenu* menu = ShareMenu(fx.form)->menu();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QTRY_VERIFY(menu->isVisible());
        const QStringList texts = {QStringLiteral("Kopieer legging als afbeelding"),
                                   QStringLiteral("Bewaar legging als afbeelding\u2026"),
                                   QStringLiteral("Afdrukken\u2026"),
                                   QStringLiteral("Statistiek\u2026"),
                                   QStringLiteral("Kaartenboek\u2026"),
                                   QStringLiteral("Eigen kaarten\u2026")};
        const QList<QKeySequence> keys = {QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                                          QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                                          QKeySequence(QStringLiteral("Ctrl+P")),
                                          QKeySequence(QStringLiteral("Ctrl+T")),
                                          QKeySequence(QStringLiteral("Ctrl+K")),
                                          QKeySequence(QStringLiteral("Ctrl+E"))};
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(accessible);
        // The items, and the line that sets the journal's windows apart from
        // sharing the spread.
        QCOMPARE(accessible->childCount(), menu->actions().size());
        int item = 0;
        for (int i = 0; i < menu->actions().size(); ++i) {
            const QAction* action = menu->actions().at(i);
            if (action->isSeparator()) {
                QCOMPARE(accessible->child(i)->role(), QAccessible::Separator);
                continue;
            }
            QVERIFY(item < texts.size());
            QCOMPARE(action->text().remove(QLatin1Char('&')), texts[item]);
            QCOMPARE(action->shortcut(), keys[item]);
            QVERIFY(action->isEnabled());
            QCOMPARE(accessible->child(i)->text(QAccessible::Name), texts[item]);
            QCOMPARE(accessible->child(i)->role(), QAccessible::MenuItem);
            ++item;
        }
        QCOMPARE(item, texts.size());
        // Esc closes the menu, not the main window.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(fx.form->isVisible());
    }

    void keyboardAloneOpensAndChooses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void keyboardAloneOpensAndChooses()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        QMenu* menu = ShareMenu(f)->menu();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("legging.png"));
        fx.dialogs.saveAnswers.push_back(path);

        // From card chooser 2, whose edit field would otherwise take the key.
        testing::Chooser(2)->setFocus();
        const QString chooserText = testing::Chooser(2)->currentText();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction(), ShareMenu(f)->copyAction());
        // Down to the save item, Enter: the save dialog, then the file.
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), ShareMenu(f)->saveAction());
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(int(fx.dialogs.saves.size()), 1);
        QCOMPARE(Rgb(QImage(path)), ExpectedPicture(f));
        QCOMPARE(testing::Chooser(2)->currentText(), chooserText);
        QVERIFY(!testing::magicCardWindow()->isVisible());

        // And the copy item by its own letter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_K);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(ClipboardImage(), ExpectedPicture(f));
    }

    void menuKeyAsTheSystemReportsIt()
    {
        // X11 and Windows turn the Menu key into a request for a context
        // menu at the focus; in a chooser the spread's menu opens, not the
        // edit field's.
        MainWindowFixture fx;
        QMenu* menu = ShareMenu(fx.form)->menu();
        testing::Chooser(1)->setFocus();
        QWidget* focus = QApplication::focusWidget();
        // Built by hand with the Keyboard reason, because a simulated key press does not bring the
        // system's own request along. The event takes the position twice, in the widget's
        // coordinates and in the screen's.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, focus->rect().center(),
                                  focus->mapToGlobal(focus->rect().center()));
        QApplication::sendEvent(focus, &request);
        QTRY_VERIFY(menu->isVisible());
        // Had the edit field answered the request, its own menu would be the active popup here.
        QCOMPARE(QApplication::activePopupWidget(), menu);
        // The key itself, arriving as well, leaves the one menu open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    // The same request from a button or a radio button, which have no menu
    // of their own: the spread's menu opens at once on its first item, as
    // from the Menu key.
    void menuKeyFromAnyControlOpensOnTheFirstItem_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Open Lijst") << QStringLiteral("btOpenen");
        QTest::newRow("Magic Card") << QStringLiteral("btMagic");
        QTest::newRow("label mode") << QStringLiteral("RadioGroup1Item1");
    }
    void menuKeyFromAnyControlOpensOnTheFirstItem()
    {
        QFETCH(QString, control);
        MainWindowFixture fx;
        QMenu* menu = ShareMenu(fx.form)->menu();
        testing::Control<QWidget>(qPrintable(control))->setFocus();
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus->objectName(), control);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, focus->rect().center(),
                                  focus->mapToGlobal(focus->rect().center()));
        QApplication::sendEvent(focus, &request);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction(), ShareMenu(fx.form)->copyAction());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    void itemKeysWorkFromEveryChooser_data()
    {
        QTest::addColumn<int>("chooser");
        // One row per chooser, because each is a separate focus widget that could swallow the keys
        // itself.
        for (int k = 1; k <= 4; ++k)
            QTest::newRow(qPrintable(QStringLiteral("chooser %1").arg(k))) << k;
    }

    void itemKeysWorkFromEveryChooser()
    {
        QFETCH(int, chooser);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        const auto cards = f->model().state().Cards;
        testing::Chooser(chooser)->setFocus();
        QCOMPARE(QApplication::focusWidget(), testing::Chooser(chooser));
        const QString text = testing::Chooser(chooser)->currentText();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ClipboardImage(), ExpectedPicture(f));

        fx.dialogs.saveAnswers.push_back(std::nullopt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(int(fx.dialogs.saves.size()), 1);  // cancelled: nothing written

        printDialogAccepts = false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(printDialogShown);

        // The keys typed nothing into the chooser and changed no card.
        QCOMPARE(testing::Chooser(chooser)->currentText(), text);
        QCOMPARE(f->model().state().Cards, cards);
        QVERIFY(fx.dialogs.errors.isEmpty());
    }

    void copiedPictureFollowsViewAndDeck_data()
    {
        // The sizes are in pixels, two for each logical unit: 936 x 1568 is a picture of 468 x 784
        // units, and 936 x 458 one of 468 x 229. The deck column holds the deck's index.
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("tenCards");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Rider Waite Tarot, ten cards") << 1 << true << QSize(936, 1568);
        QTest::newRow("GrandLenormand, four cards") << 3 << false << QSize(936, 458);
        QTest::newRow("Sybilla, four cards") << 2 << false << QSize(936, 458);
    }

    void copiedPictureFollowsViewAndDeck()
    {
        QFETCH(int, deck);
        QFETCH(bool, tenCards);
        QFETCH(QSize, size);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(38, 20, 1);
        fx.chooseDeck(deck);
        if (!tenCards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(f->model().state().TenCardMode, tenCards);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QImage copied = ClipboardImage();
        QCOMPARE(copied.size(), size);
        QCOMPARE(copied, ExpectedPicture(f));
        // The first card's picture is the card the window shows, from its
        // double-size copy.
        const QImage shown =
            Rgb(catalogue::LoadPictureForRatio(testing::Picture(1)->pictureNumber(), 2.0));
        const QRectF place = sharing::PictureRectIn(
            QRectF(11, 40, 96, 147), testing::Picture(1)->picture().deviceIndependentSize());
        const QImage inPicture =
            copied.copy(QRectF(place.topLeft() * 2, place.size() * 2).toAlignedRect());
        const QImage expected =
            shown.scaled(inPicture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double difference = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                difference += std::abs(qGray(inPicture.pixel(x, y)) - qGray(expected.pixel(x, y)));
        difference /= expected.width() * expected.height();
        QVERIFY2(difference < 1, qPrintable(QString::number(difference)));
    }

    void saveOffersPngAndJpegAndWritesTheChoice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG") << QStringLiteral("Legging 14-12-2024.png") << QByteArray("png");
        QTest::newRow("JPEG") << QStringLiteral("legging voor Anna.jpg") << QByteArray("jpeg");
    }

    void saveOffersPngAndJpegAndWritesTheChoice()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        if (!testing::Posix)
            QSKIP("Windows finds the user's Pictures folder through the shell, not $HOME");
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        fx.dialogs.saveAnswers.push_back(path);
        // A home with a Pictures folder.
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Pictures")));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        ShareMenu(f)->saveAction()->trigger();

        QCOMPARE(int(fx.dialogs.saves.size()), 1);
        const auto& asked = fx.dialogs.saves.front();
        QCOMPARE(asked.caption, QStringLiteral("Bewaar legging als afbeelding"));
        QCOMPARE(asked.suggestedPath,
                 QDir(home.path()).filePath(QStringLiteral("Pictures/Legging 14-12-2024.png")));
        QVERIFY(asked.filters.value(0).contains(QLatin1String("*.png")));
        QVERIFY(asked.filters.filter(QStringLiteral("*.jpg")).size() == 1);

        // Where there is none, the dialog opens in the home folder (and
        // makes no folder).
        QVERIFY(QDir(home.path()).rmdir(QStringLiteral("Pictures")));
        fx.dialogs.saveAnswers.push_back(std::nullopt);
        ShareMenu(f)->saveAction()->trigger();
        QCOMPARE(fx.dialogs.saves.back().suggestedPath,
                 QDir(home.path()).filePath(QStringLiteral("Legging 14-12-2024.png")));
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Pictures"))));
        qputenv("HOME", oldHome);

        QCOMPARE(QImageReader(path).format(), format);
        const QImage written(path);
        QCOMPARE(written.size(), QSize(936, 1568));
        if (format == "png")
            QCOMPARE(Rgb(written), ExpectedPicture(f));
        QVERIFY(fx.dialogs.errors.isEmpty());
    }

    void saveCancelledOrFailed()
    {
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        QTemporaryDir dir;
        fx.dialogs.saveAnswers.push_back(std::nullopt);
        ShareMenu(f)->saveAction()->trigger();
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(fx.dialogs.errors.isEmpty());

        const QString missing = dir.filePath(QStringLiteral("weg/legging.png"));
        fx.dialogs.saveAnswers.push_back(missing);
        ShareMenu(f)->saveAction()->trigger();
        QCOMPARE(fx.dialogs.errors.size(), 1);
        QVERIFY(fx.dialogs.errors.front().startsWith(
            QStringLiteral("Kan bestand \"%1\" niet aanmaken. ").arg(missing)));
        QVERIFY(!QFile::exists(missing));
    }

    void printWritesOneA4PageWithTheReadingText_data()
    {
        QTest::addColumn<int>("deck");
        QTest::addColumn<bool>("tenCards");
        QTest::newRow("Speelkaarten, ten cards") << 0 << true;
        QTest::newRow("GrandLenormand, ten cards") << 3 << true;
        QTest::newRow("Rider Waite Tarot, four cards") << 1 << false;
    }

    void printWritesOneA4PageWithTheReadingText()
    {
        if (!testing::HavePdfTools())
            QSKIP("pdftotext/pdfinfo (poppler-utils) not installed");
        QFETCH(int, deck);
        QFETCH(bool, tenCards);
        MainWindowFixture fx;
        MainWindow* f = fx.form;
        fx.chooseCards(5, 18, 44);
        fx.chooseDeck(deck);
        if (!tenCards)
            f->ToggleSpreadMode();
        QTemporaryDir dir;
        printTo = dir.filePath(QStringLiteral("legging.pdf"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(printDialogShown);
        QCOMPARE(printPageSize.id(), QPageSize::A4);
        QVERIFY(fx.dialogs.errors.isEmpty());
        QCOMPARE(testing::PdfPageCount(printTo), 1);
        QVERIFY(testing::PdfPageSize(printTo).contains(QLatin1String("A4")));

        const QString text = testing::PdfText(printTo);
        QVERIFY(text.contains(sharing::HeadingText(deck, QDate(2024, 12, 14))));
        const QString reading = tenCards ? f->model().readingTexts().TenCardTexts[deck]
                                         : f->model().readingTexts().FourCardTexts[deck];
        int from = 0;
        for (const QString& line : testing::NonEmptyLines(reading)) {
            const int at = text.indexOf(line, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing: ") + line));
            from = at + line.size();
        }
        // The names under the cards are text on the page, too.
        QVERIFY(text.contains(f->model().state().CardNames[4]));
    }

    void printCancelledOrFailed()
    {
        MainWindowFixture fx;
        QTemporaryDir dir;
        printTo = dir.filePath(QStringLiteral("legging.pdf"));
        printDialogAccepts = false;
        ShareMenu(fx.form)->printAction()->trigger();
        QVERIFY(printDialogShown);
        // The scripted dialog had already set this file name on the printer, so its absence shows
        // that Cancel stopped the printing.
        QVERIFY(!QFile::exists(printTo));
        QVERIFY(fx.dialogs.errors.isEmpty());

        printDialogAccepts = true;
        printTo = dir.filePath(QStringLiteral("weg/legging.pdf"));
        ShareMenu(fx.form)->printAction()->trigger();
        // Both attempts share one fixture, so a count of 1 belongs to the second alone.
        QCOMPARE(fx.dialogs.errors.size(), 1);
        QVERIFY(fx.dialogs.errors.front().startsWith(
            QStringLiteral("Kan bestand \"%1\" niet aanmaken. ").arg(printTo)));
    }

    // Where the file cannot be written, an older file of the name keeps its
    // bytes, nothing is left beside it, and the error box gives the reason
    // in the list file's Dutch words.
    void failedWriteKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<QString>("reason");
        for (const char* name : {"legging.png", "legging.jpg", "legging.pdf"})
            for (const auto& where : testing::FailingPlaces)
                for (const bool oldFile : {true, false})
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1, %2, %3")
                                       .arg(QLatin1String(name), QLatin1String(where.place),
                                            oldFile ? QLatin1String("over an old file")
                                                    : QLatin1String("new file"))))
                        << QString::fromLatin1(name) << QString::fromLatin1(where.place) << oldFile
                        << QString::fromUtf8(where.reason);
    }

    void failedWriteKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, place);
        QFETCH(bool, oldFile);
        QFETCH(QString, reason);
        const bool readOnlyFolder = testing::IsReadOnlyFolder(place);
        if (readOnlyFolder && !testing::FolderModesDenyCreation)
            QSKIP("Windows' read-only attribute keeps no file out of a folder");
        // Root may write into any folder.
        if (readOnlyFolder && RunInChild(AsNobody()))
            return;

        testing::FailingFolder folder(place);
        if (!folder.whyNot().isEmpty())
            QSKIP(qPrintable(folder.whyNot()));
        const QString path = folder.FilePath(name);
        const QByteArray old = "de legging van gisteren, " + name.toLatin1();
        if (oldFile)
            QVERIFY(testing::WriteBytes(path, old));
        QVERIFY(folder.Break());

        MainWindowFixture fx;
        WriteThroughTheMenu(fx, path);

        QCOMPARE(
            fx.dialogs.errors,
            QStringList{QStringLiteral("Kan bestand \"%1\" niet aanmaken. %2").arg(path, reason)});
        QCOMPARE(FileBytes(path), oldFile ? old : QByteArray("<missing>"));
        QCOMPARE(testing::EverythingIn(folder.path()), folder.entriesBefore());
    }

    // An older file of the name is replaced whole, keeping who may read it.
    void writeReplacesAnOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // The first bytes of each format, which tell the new content from the old text without
        // decoding the file.
        QTest::newRow("PNG") << QStringLiteral("legging.png") << QByteArray("\x89PNG\r\n");
        QTest::newRow("JPEG") << QStringLiteral("legging.jpeg") << QByteArray("\xff\xd8\xff");
        QTest::newRow("PDF") << QStringLiteral("legging.pdf") << QByteArray("%PDF-");
    }

    void writeReplacesAnOldFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(testing::WriteBytes(path, "de legging van gisteren"));
        const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, shared));

        MainWindowFixture fx;
        WriteThroughTheMenu(fx, path);

        QCOMPARE(fx.dialogs.errors, QStringList());
        QVERIFY(FileBytes(path).startsWith(start));
        if (name.endsWith(QLatin1String(".pdf")) && testing::HavePdfTools())
            QCOMPARE(testing::PdfPageCount(path), 1);
        else if (!name.endsWith(QLatin1String(".pdf")))
            QCOMPARE(QImage(path).size(), QSize(936, 1568));
        // Mode bits are POSIX's; on Windows the file has its folder's access rules.
        const QFile::Permissions mine = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        if (testing::Posix)
            QCOMPARE(QFileInfo(path).permissions() & ~mine, shared);
        QCOMPARE(testing::EverythingIn(dir.path()), QStringList{name});
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// the class because Q_OBJECT stands in a source file, not in a header.
QTEST_MAIN(ShareMenuTest)
#include "test_share_menu.moc"
