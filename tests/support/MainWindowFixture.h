#pragma once
// Creates the program's windows for one test, with recorded dialogs and a
// fixed seed, date and screen, started as the program starts them (the main
// window shown, with the first spread), and tears everything down again.
// The main window's controls are found by their names, as a user finds them
// by their captions; the side windows are made when a test first asks for
// one, as the program does.

#include "FakeDialogs.h"
#include "catalogue/CardNumber.h"
#include "spread/SpreadModel.h"
#include "windows/look/CardPictureBox.h"
#include "windows/look/GradientPanel.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/sidewindows/CardBookWindow.h"
#include "windows/sidewindows/HelpWindow.h"
#include "windows/sidewindows/MagicCardWindow.h"
#include "windows/sidewindows/OracleWindow.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace testing {

// The windows of the fixture alive now (one at a time).
inline windows::ProgramWindows*& CurrentWindows()
{
    static windows::ProgramWindows* current = nullptr;
    return current;
}
inline windows::ProgramWindows& Windows()
{
    if (!CurrentWindows())
        QTest::qFail("no window fixture", __FILE__, __LINE__);
    return *CurrentWindows();
}
inline windows::MainWindow* mainWindow()
{
    return &Windows().mainWindow();
}
inline windows::MagicCardWindow* magicCardWindow()
{
    return &Windows().magicCardWindow();
}
inline windows::HelpWindow* helpWindow()
{
    return &Windows().helpWindow();
}
inline windows::SpreadListWindow* listWindow()
{
    return &Windows().listWindow();
}
inline windows::OracleWindow* oracleWindow()
{
    return &Windows().oracleWindow();
}
// Shows a side window as its button does: "Magic Card", "Help Info",
// "Orakel 1915", "Lijst", "Statistiek" or "Kaartenboek".
inline QWidget* ShowSideWindow(const QString& name)
{
    if (name == QLatin1String("Magic Card")) {
        magicCardWindow()->ShowWindow();
        return magicCardWindow();
    }
    if (name == QLatin1String("Help Info")) {
        helpWindow()->ShowWindow();
        return helpWindow();
    }
    if (name == QLatin1String("Orakel 1915")) {
        oracleWindow()->ShowWindow();
        return oracleWindow();
    }
    if (name == QLatin1String("Lijst")) {
        listWindow()->OpenSpreadList();
        return listWindow();
    }
    if (name == QLatin1String("Statistiek")) {
        Windows().ShowStatistics();
        return &Windows().statisticsWindow();
    }
    Windows().cardBookWindow().ShowBook();
    return &Windows().cardBookWindow();
}

// A control of the main window by its name; a missing one fails the test.
template <typename T>
T* Control(const char* name)
{
    T* control = mainWindow()->findChild<T*>(QLatin1String(name));
    if (!control)
        QTest::qFail(name, __FILE__, __LINE__);
    return control;
}
// A control of any window by its name.
template <typename T>
T* Child(const QWidget* window, const char* name)
{
    T* control = window->findChild<T*>(QLatin1String(name));
    if (!control)
        QTest::qFail(name, __FILE__, __LINE__);
    return control;
}

inline windows::ChooserBox* Chooser(int k)
{
    return Control<windows::ChooserBox>(QStringLiteral("ComboBox%1").arg(k).toLatin1());
}
inline windows::CardPictureBox* Picture(int k)
{
    return Control<windows::CardPictureBox>(QStringLiteral("Image%1").arg(k).toLatin1());
}
inline QLabel* CardLabel(int k)
{
    return Control<QLabel>(QStringLiteral("Label%1").arg(k).toLatin1());
}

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
        windows_ = windows::StartProgram();
        CurrentWindows() = windows_.get();
        form = &windows_->mainWindow();
        model = &windows_->model();
        QApplication::setActiveWindow(form);
        form->activateWindow();
        QCoreApplication::processEvents();
    }
    // A card picture that could not be shown is a fault of the program in
    // every window test, whether or not the test looks at the messages.
    ~MainWindowFixture()
    {
        windows_.reset();
        CurrentWindows() = nullptr;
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
            Chooser(k)->selectSilently(cards[k - 1] - 1);
        form->SelectCard1();
        form->SelectCard2();
        form->SelectCard3();
    }

    // Chooses a deck the way a user does: picking it from the chooser.
    void chooseDeck(int deck)
    {
        Chooser(4)->selectSilently(deck);
        emit Chooser(4)->userChanged();
    }

    FakeDialogs dialogs;
    windows::MainWindow* form = nullptr;
    spread::SpreadModel* model = nullptr;

private:
    FixedWorld world_;
    std::unique_ptr<windows::ProgramWindows> windows_;
};

}  // namespace testing
