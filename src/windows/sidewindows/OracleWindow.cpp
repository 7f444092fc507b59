#include "windows/sidewindows/OracleWindow.h"

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "catalogue/OracleNumbering.h"
#include "catalogue/OracleText.h"
#include "palette/ProgramColours.h"
#include "platform/Platform.h"
#include "spread/SpreadModel.h"
#include "windows/look/GradientPanel.h"
#include "windows/look/WindowLook.h"

#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace windows {
namespace {

constexpr int RandomDrawCount = 52;

}  // namespace

OracleWindow::OracleWindow(const spread::SpreadModel& model, QWidget* parent)
    : QWidget(parent), model_(model)
{
    SetUpSideWindow(*this, "Form2", QStringLiteral("Orakel 1915"), ClientWidth, ClientHeight,
                    SideWindowFont());
    move(460, 457);

    // Taller than the client area, so that no edge of the window is left
    // unpainted; created first, so it lies behind every other control.
    GradientPanel1 = new GradientPanel(this);
    GradientPanel1->setObjectName(QStringLiteral("GradientPanel1"));
    GradientPanel1->setGeometry(0, 0, 1001, 297);
    GradientPanel1->setColors(palette::SideWindowSky, palette::OracleGradientBottom, 64);

    const int lefts[3] = {8, 338, 668};
    OraclePictureBox** boxes[3] = {&Image1, &Image2, &Image3};
    for (int i = 0; i < 3; ++i) {
        auto* box = new OraclePictureBox(this);
        box->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        box->setGeometry(lefts[i], 39, 324, 232);
        *boxes[i] = box;
    }

    btOrakel = new QPushButton(QStringLiteral("Laat het Orakel nog Eénmaal Spreken !"), this);
    btOrakel->setObjectName(QStringLiteral("btOrakel"));
    btOrakel->setGeometry(8, 7, 257, 28);
    btOrakel->setFont(SideWindowFont(true));
    btOrakel->setCursor(Qt::PointingHandCursor);
    btOrakel->setFocusPolicy(Qt::StrongFocus);
    btOrakel->setAutoDefault(true);  // Enter presses it, as Space does

    btBack = new QToolButton(this);
    btBack->setObjectName(QStringLiteral("btBack"));
    btBack->setText(QStringLiteral("Sluiten"));
    btBack->setGeometry(456, 7, 89, 28);
    btBack->setFont(SideWindowFont(true));
    btBack->setCursor(Qt::PointingHandCursor);
    // Both tool buttons are stops of the Tab key (Space presses them): a
    // keyboard user reaches card 4's entry and can leave the window.
    btBack->setFocusPolicy(Qt::StrongFocus);

    btResult = new QToolButton(this);
    btResult->setObjectName(QStringLiteral("btResult"));
    btResult->setText(QStringLiteral("(Kaart 4)"));
    btResult->setGeometry(927, 7, 65, 28);
    btResult->setFont(SideWindowFont(true));
    btResult->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(btOrakel, btBack);
    setTabOrder(btBack, btResult);

    connect(btOrakel, &QPushButton::clicked, this, &OracleWindow::btOrakelClick);
    connect(btBack, &QToolButton::clicked, this, &OracleWindow::btBackClick);
    connect(btResult, &QToolButton::clicked, this, &OracleWindow::btResultClick);
}

void OracleWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

void OracleWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the window's own going from hidden to shown looks the entries up
    // again; a window system's restore of the window is not a new showing.
    if (!event->spontaneous())
        FormShow();
}

void OracleWindow::FormShow()
{
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image3),
                       static_cast<QWidget*>(btOrakel), static_cast<QWidget*>(btResult)})
        w->setVisible(true);
    const auto& cards = model_.state().Cards;
    if (cards[1] < 1 || cards[1] > catalogue::CardCount)
        return;  // no spread yet: the boxes keep what they showed
    const int table = catalogue::OracleTableOfDraw(cards[1]);
    ShowEntry(Image1, catalogue::OraclePictureOf(table, cards[1]));
    ShowEntry(Image2, catalogue::OraclePictureOf(table, cards[2]));
    ShowEntry(Image3, catalogue::OraclePictureOf(table, cards[3]));
}

void OracleWindow::btOrakelClick()
{
    Image1->hide();
    Image3->hide();
    btResult->hide();
    btOrakel->hide();
    platform::RandomSource& random = platform::random();
    random.ReseedFromClock();
    int r = 0;
    for (int i = 0; i < RandomDrawCount; ++i)
        r = random.Uniform(0, catalogue::OracleRandomEntryCount - 1);
    ShowEntry(Image2, catalogue::OracleRandomPicture(r));
}

void OracleWindow::btResultClick()
{
    Image1->hide();
    Image3->hide();
    btResult->hide();
    btOrakel->show();
    const int card4 = model_.state().Cards[4];
    ShowEntry(Image2, catalogue::OraclePictureOf(catalogue::OracleTableOfCard4, card4));
}

void OracleWindow::btBackClick()
{
    close();
}

QImage OracleWindow::LoadOraclePicture(int number, qreal ratio)
{
    QImage image = catalogue::LoadPictureForRatio(number, ratio);
    if (image.isNull())
        platform::dialogs().Information(QStringLiteral("Dit Bestaat Niet!"));
    return image;
}

void OracleWindow::ShowEntry(OraclePictureBox* box, int number)
{
    // Opening the window again for the same spread shows the same pages:
    // decoding them again was most of a reopening's time (at a ratio of 2,
    // three double-size pages, more than a frame). A page decoded for another
    // screen's ratio, or another page, is decoded anew.
    const qreal ratio = box->devicePixelRatioF();
    if (box->holds(number, ratio))
        return;
    box->setPicture(LoadOraclePicture(number, ratio), number, ratio);
}

}  // namespace windows
