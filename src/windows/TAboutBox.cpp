#include "windows/TAboutBox.h"

#include "windows/CardPictureBox.h"
#include "windows/ChooserBox.h"
#include "windows/TForm1.h"
#include "windows/Windows.h"

#include <QLabel>

namespace windows {

TAboutBox::TAboutBox(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Magic Card"));
    setFixedSize(118, 181);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);
    setAutoFillBackground(true);
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(11);
    setFont(base);
    move(896, 449);

    MagicIcon = new CardPictureBox(this);
    MagicIcon->setObjectName(QStringLiteral("MagicIcon"));
    MagicIcon->setGeometry(11, 9, 96, 147);

    lblMagic = new QLabel(QStringLiteral("Kaart"), this);
    lblMagic->setObjectName(QStringLiteral("lblMagic"));
    lblMagic->setGeometry(9, 159, 100, 15);
    lblMagic->setAlignment(Qt::AlignCenter);
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(12);
    labelFont.setBold(true);
    lblMagic->setFont(labelFont);
    QPalette purple = lblMagic->palette();
    purple.setColor(QPalette::WindowText, QColor(128, 0, 128));
    lblMagic->setPalette(purple);
}

void TAboutBox::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

void TAboutBox::Button1Click()
{
    hide();
    if (Form1)
        Form1->ComboBox[1]->setFocus();
}

}  // namespace windows
