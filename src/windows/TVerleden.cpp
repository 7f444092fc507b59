#include "windows/TVerleden.h"

namespace windows {

TVerleden::TVerleden(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Verleden"));
    setWindowTitle(QStringLiteral("MorvelinLijst.txt"));
    setFixedSize(449, 566);
}

void TVerleden::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

}  // namespace windows
