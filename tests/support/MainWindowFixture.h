#pragma once
// Creates the program's five windows for one test, with recorded dialogs and
// a fixed seed, date and screen, shows the main window (which draws the
// first spread) and tears everything down again.

#include "FakeDialogs.h"
#include "catalogue/CardNumber.h"
#include "windows/ChooserBox.h"
#include "windows/TForm1.h"
#include "windows/Windows.h"

#include <QApplication>
#include <QTest>

namespace testing {

class MainWindowFixture {
public:
    // With a `random` source, that one replaces the fixed seed, so that it
    // also gives the draw the window makes when it is first shown.
    explicit MainWindowFixture(QSize screen = QSize(1920, 1080),
                               platform::RandomSource* random = nullptr)
        : world_(7, QDate(2024, 12, 14), screen)
    {
        if (random)
            platform::SetRandom(random);
        windows::CreateWindows();
        form = windows::Form1;
        form->show();
        QApplication::setActiveWindow(form);
        form->activateWindow();
        QCoreApplication::processEvents();
    }
    // A card picture that could not be shown is a fault of the program in
    // every window test, whether or not the test looks at the messages.
    ~MainWindowFixture()
    {
        windows::DestroyWindows();
        const QString missing = QStringLiteral("Deze Kaart Bestaat Niet!");
        if (dialogs.everyInformation.contains(missing))
            QTest::qFail("a card picture was missing: \"Deze Kaart Bestaat Niet!\"", __FILE__,
                         __LINE__);
    }

    // Chooses cards 1..3 as the program's own operations do: index, then the
    // select operations in order.
    void chooseCards(int c1, int c2, int c3)
    {
        const int cards[3] = {c1, c2, c3};
        for (int k = 1; k <= 3; ++k)
            form->ComboBox[k]->selectSilently(cards[k - 1] - 1);
        form->SelectCard1();
        form->SelectCard2();
        form->SelectCard3();
    }

    // Chooses a deck the way a user does: picking it from the chooser.
    void chooseDeck(int deck)
    {
        form->ComboBox[4]->selectSilently(deck);
        emit form->ComboBox[4]->userChanged();
    }

    FakeDialogs dialogs;
    windows::TForm1* form = nullptr;

private:
    FixedWorld world_;
};

}  // namespace testing
