#include "windows/sidewindows/HelpWindow.h"

#include "windows/look/WindowLook.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace windows {

const char* const HelpWindow::HelpTextResource = ":/help/HelpText.txt";

QString HelpWindow::BuiltInHelpText()
{
    QFile file(QString::fromLatin1(HelpTextResource));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

HelpWindow::HelpWindow(const QWidget& mainWindow, QWidget* parent)
    : QWidget(parent), mainWindow_(mainWindow)
{
    SetUpSideWindow(*this, "HelpInfo", QStringLiteral("Help Info"), ClientWidth, ClientHeight,
                    SideWindowFont());
    const QFont textFont = MainWindowFont();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 465, 577);
    Memo1->setFont(textFont);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A click puts the cursor in the text, but the Tab key never goes there;
    // once inside, Tab is typed into the text.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setTabChangesFocus(false);
    // Loaded once: what the user types stays until the program ends.
    Memo1->setPlainText(BuiltInHelpText());

    BitBtn1 = new QPushButton(QStringLiteral("Sluiten"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(376, 586, 75, 25);
    BitBtn1->setFont(textFont);
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    BitBtn1->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &HelpWindow::BitBtn1Click);
}

void HelpWindow::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

void HelpWindow::BitBtn1Click()
{
    close();
}

void HelpWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred over the main window, wherever that has been moved meanwhile.
    if (!event->spontaneous()) {
        const QRect main = mainWindow_.frameGeometry();
        QRect own = frameGeometry();
        own.moveCenter(main.center());
        move(own.topLeft());
    }
}

}  // namespace windows
