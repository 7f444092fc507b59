#include "windows/TForm2.h"

namespace windows {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Orakel 1915"));
    setFixedSize(1001, 281);
}

void TForm2::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

}  // namespace windows
