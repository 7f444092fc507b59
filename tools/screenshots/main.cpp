// Makes the README's screenshots from the real windows: the main window in
// its ten-card and four-card views, the list window, the help window, the
// Orakel 1915 window and the card book, each with a fixed spread so that
// the pictures are repeatable.
//
//   QT_QPA_PLATFORM=offscreen screenshots <output folder>

#include "platform/Platform.h"
#include "sharing/PictureFile.h"
#include "sharing/ReadingPage.h"
#include "sharing/SpreadPicture.h"
#include "spread/SpreadModel.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/CardBookPage.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/OracleWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/sidewindows/TrashWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

windows::ProgramWindows* program = nullptr;

void Choose(int c1, int c2, int c3, int deck)
{
    program->model().ChooseSpread(c1, c2, c3, deck);
}

bool Save(QWidget* window, const QString& path)
{
    QCoreApplication::processEvents();
    return window->grab().save(path);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("MorvelinLumivarken"));
    const QString out =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    QDir().mkpath(out);

    // A list of saved spreads in a folder of its own.
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QFile list(QStringLiteral("MorvelinLijst.txt"));
    if (!list.open(QIODevice::WriteOnly))
        return 1;
    list.write(
        "14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01\r\n"
        "02.jul.24 (Werk of liefde?) [3] 05 13 52\r\n"
        "19.sep.24 (Verhuizing) [1] 17 40 48\r\n"
        "03.dec.24 (...) [2] 10 20 30\r\n");
    list.close();
    QFile trash(QStringLiteral("MorvelinLijst.prullenbak.txt"));
    if (!trash.open(QIODevice::WriteOnly))
        return 1;
    trash.write(
        "2024-11-02 20:14:51\t28.okt.24 (Nieuwe baan?) [0] 27 03 44\r\n"
        "2024-12-01 09:30:12\t01.dec.24 (Harten Heer,Ruiten Tien) [1] 39 10 22\r\n"
        "2024-12-13 21:02:07\t12.dec.24 (...) [3] 08 16 31\r\n");
    trash.close();
    // What came of the reading on the last line, beside the list.
    QFile outcomes(QStringLiteral("MorvelinLijst.uitkomst.txt"));
    if (!outcomes.open(QIODevice::WriteOnly))
        return 1;
    outcomes.write(
        "Legging: 03.dec.24 (...) [2] 10 20 30\r\n"
        "Datum: 14-12-2024\r\n"
        "| De verhuizing ging door, een maand later dan gedacht.\r\n"
        "|\r\n"
        "| Het nieuwe werk begon in januari.\r\n");
    outcomes.close();

    platform::SetToday(QDate(2024, 12, 14));
    const std::unique_ptr<windows::ProgramWindows> started = windows::StartProgram();
    program = started.get();
    windows::MainWindow* form = &started->mainWindow();
    Choose(38, 20, 1, 0);
    bool ok = Save(form, out + QStringLiteral("/main-10-cards.png"));
    Choose(17, 40, 48, 3);
    form->ToggleSpreadMode();
    ok &= Save(form, out + QStringLiteral("/main-4-cards.png"));
    form->ToggleSpreadMode();

    // The spread shared as a picture, and its printed page as a PDF (the
    // script turns that into a PNG for the README).
    Choose(38, 20, 1, 0);
    const sharing::SpreadPictureContent content =
        sharing::ContentOf(form->model().state(), platform::Today());
    ok &= sharing::SavePictureFile(sharing::RenderSpreadPicture(content),
                                   out + QStringLiteral("/shared-spread.png"))
              .isEmpty();
    {
        Choose(38, 20, 1, 3);
        QPdfWriter page(out + QStringLiteral("/printed-reading.pdf"));
        sharing::SetUpReadingPage(page);
        ok &= sharing::PrintReadingPage(
            page, sharing::ContentOf(form->model().state(), platform::Today()),
            sharing::ReadingTextOfView(form->model().readingTexts(), 3, true));
    }

    Choose(38, 20, 1, 0);
    started->listWindow().OpenSpreadList();
    ok &= Save(&started->listWindow(), out + QStringLiteral("/list-window.png"));
    started->listWindow().btPrullenbakClick();
    if (windows::TrashWindow* trashWindow = started->listWindow().trashWindow()) {
        ok &= Save(trashWindow, out + QStringLiteral("/prullenbak.png"));
        trashWindow->hide();
    }

    // Finding in the list, and the statistics of what was found.
    started->listWindow().OpenFindBar();
    if (auto* field = started->listWindow().findChild<QLineEdit*>(QStringLiteral("edZoek")))
        field->setText(QStringLiteral("harten"));
    ok &= Save(&started->listWindow(), out + QStringLiteral("/list-find.png"));
    started->ShowStatistics();
    ok &= Save(&started->statisticsWindow(), out + QStringLiteral("/statistics.png"));
    started->statisticsWindow().hide();
    started->listWindow().hide();

    started->helpWindow().ShowWindow();
    ok &= Save(&started->helpWindow(), out + QStringLiteral("/help-window.png"));
    started->helpWindow().hide();

    started->oracleWindow().ShowWindow();
    ok &= Save(&started->oracleWindow(), out + QStringLiteral("/orakel-1915.png"));
    started->oracleWindow().hide();

    // The card book: the grid of a deck, and the page of card 10 of the
    // spread, with how it was counted and a note.
    windows::CardBookWindow& book = started->cardBookWindow();
    Choose(38, 20, 1, 3);
    book.ShowBook();
    ok &= Save(&book, out + QStringLiteral("/kaartenboek.png"));
    book.ShowCardOfSpread(10);
    book.page()->setNote(QStringLiteral("Kwam terug bij de vraag over het werk."));
    ok &= Save(&book, out + QStringLiteral("/kaartenboek-kaart.png"));

    return ok ? 0 : 1;
}
