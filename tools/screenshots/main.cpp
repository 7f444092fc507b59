// Makes the README's screenshots from the real windows: the main window in
// its ten-card and four-card views, the list window, the help window and
// the Orakel 1915 window, each with a fixed spread so that the pictures are repeatable.
//
//   QT_QPA_PLATFORM=offscreen screenshots <output folder>

#include "platform/Platform.h"
#include "sharing/PictureFile.h"
#include "sharing/ReadingPage.h"
#include "sharing/SpreadPicture.h"
#include "windows/ChooserBox.h"
#include "windows/QtPlatform.h"
#include "windows/TForm1.h"
#include "windows/TForm2.h"
#include "windows/THelpInfo.h"
#include "windows/TVerleden.h"
#include "windows/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

void Choose(int c1, int c2, int c3, int deck)
{
    windows::TForm1* form = windows::Form1;
    const int cards[3] = {c1, c2, c3};
    for (int k = 1; k <= 3; ++k)
        form->ComboBox[k]->selectSilently(cards[k - 1] - 1);
    form->ComboBox[4]->selectSilently(deck);
    form->SelectCard1();
    form->SelectCard2();
    form->SelectCard3();
    form->SelectDeck();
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
    windows::InstallQtPlatform();
    windows::RegisterDesignFonts();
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

    platform::SetToday(QDate(2024, 12, 14));
    windows::CreateWindows();
    windows::TForm1* form = windows::Form1;
    form->show();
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
        sharing::ContentOf(form->state(), platform::Today());
    ok &= sharing::SavePictureFile(sharing::RenderSpreadPicture(content),
                                   out + QStringLiteral("/shared-spread.png"))
              .isEmpty();
    {
        Choose(38, 20, 1, 3);
        QPdfWriter page(out + QStringLiteral("/printed-reading.pdf"));
        sharing::SetUpReadingPage(page);
        ok &= sharing::PrintReadingPage(page, sharing::ContentOf(form->state(), platform::Today()),
                                        sharing::ReadingTextOfView(form->readingTexts(), 3, true));
    }

    Choose(38, 20, 1, 0);
    windows::Verleden->OpenSpreadList();
    ok &= Save(windows::Verleden, out + QStringLiteral("/list-window.png"));
    windows::Verleden->hide();

    windows::HelpInfo->ShowWindow();
    ok &= Save(windows::HelpInfo, out + QStringLiteral("/help-window.png"));
    windows::HelpInfo->hide();

    windows::Form2->ShowWindow();
    ok &= Save(windows::Form2, out + QStringLiteral("/orakel-1915.png"));

    windows::DestroyWindows();
    return ok ? 0 : 1;
}
