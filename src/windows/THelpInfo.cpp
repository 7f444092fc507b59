#include "windows/THelpInfo.h"

namespace windows {

THelpInfo::THelpInfo(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpInfo"));
    setWindowTitle(QStringLiteral("Help Info"));
    setFixedSize(476, 613);
}

void THelpInfo::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

}  // namespace windows
