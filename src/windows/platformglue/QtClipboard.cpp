#include "windows/platformglue/QtClipboard.h"

#include "platform/Platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace windows {
namespace {

class SystemClipboard : public platform::Clipboard {
public:
    void SetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QString Text() const override { return QGuiApplication::clipboard()->text(); }
    void SetImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }
    QImage Image() const override { return QGuiApplication::clipboard()->image(); }
};

}  // namespace

void InstallSystemClipboard()
{
    static SystemClipboard clipboard;
    platform::SetDefaultClipboard(&clipboard);
}

}  // namespace windows
