#include "windows/TAboutBox.h"

#include "windows/CardPictureBox.h"
#include "windows/ChooserBox.h"
#include "windows/TForm1.h"
#include "windows/WindowLook.h"
#include "windows/Windows.h"

#include <QLabel>

namespace windows {

TAboutBox::TAboutBox(QWidget* parent) : QWidget(parent)
{
    SetUpSideWindow(*this, "AboutBox", QStringLiteral("Magic Card"), 118, 181,
                    PixelFont("MS Sans Serif", 11));
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);
    setAutoFillBackground(true);
    // Shown by Space in the main window, whose focused button still gets
    // that Space: the main window keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    move(896, 449);

    MagicIcon = new CardPictureBox(this);
    MagicIcon->setObjectName(QStringLiteral("MagicIcon"));
    MagicIcon->setGeometry(11, 9, 96, 147);

    lblMagic = new QLabel(QStringLiteral("Kaart"), this);
    lblMagic->setObjectName(QStringLiteral("lblMagic"));
    lblMagic->setGeometry(9, 159, 100, 15);
    lblMagic->setAlignment(Qt::AlignCenter);
    lblMagic->setFont(PixelFont("Arial", 12, true));
    QPalette purple = lblMagic->palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    lblMagic->setPalette(purple);
}

void TAboutBox::ShowWindow()
{
    show();
    raise();
}

void TAboutBox::Button1Click()
{
    hide();
    if (Form1)
        Form1->ComboBox[1]->setFocus();
}

}  // namespace windows
