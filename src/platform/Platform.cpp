#include "platform/Platform.h"

#include <QDateTime>
#include <QDebug>

namespace platform {
namespace {

// Until the window layer installs the real message boxes (and in tools that
// have no windows), messages go to the debug log and questions are declined.
class LoggingDialogs : public Dialogs {
public:
    void Information(const QString& text) override { qWarning().noquote() << text; }
    bool Question(const QString& text, QObject*) override
    {
        qWarning().noquote() << text;
        return false;
    }
    std::optional<QString> Input(const QString&, const QString&, const QString&, int) override
    {
        return std::nullopt;
    }
    void Error(const QString& text) override { qWarning().noquote() << text; }
};

// Without a window system the clipboard is held in memory. Like a real
// one it holds one thing: a new copy replaces the text or the picture.
class MemoryClipboard : public Clipboard {
public:
    void SetText(const QString& text) override
    {
        text_ = text;
        image_ = QImage();
    }
    QString Text() const override { return text_; }
    void SetImage(const QImage& image) override
    {
        image_ = image;
        text_.clear();
    }
    QImage Image() const override { return image_; }

private:
    QString text_;
    QImage image_;
};

LoggingDialogs loggingDialogs;
MemoryClipboard memoryClipboard;
// The default pointers are never null, because their setters put the built-in object back for
// nullptr. The getters dereference them without a test.
Clipboard* defaultClipboard = &memoryClipboard;
Clipboard* clipboardOverride = nullptr;
Dialogs* defaultDialogs = &loggingDialogs;
Dialogs* dialogOverride = nullptr;
ClockSeededRandom clockRandom;
RandomSource* randomOverride = nullptr;
QDate todayOverride;
QSize screenOverride;
ScreenSizeProvider screenProvider = nullptr;
QRect areaOverride;
AvailableAreaProvider areaProvider = nullptr;

}  // namespace

std::optional<QString> Dialogs::SaveFileName(const QString&, const QString&, const QStringList&)
{
    return std::nullopt;
}

ClockSeededRandom::ClockSeededRandom()
{
    ReseedFromClock();
}

void ClockSeededRandom::ReseedFromClock()
{
    // The cast keeps the low bits of the milliseconds, so two calls within the same millisecond
    // start the same series.
    engine_.seed(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
}

int ClockSeededRandom::Uniform(int low, int high)
{
    // low must not exceed high. The distribution is built anew for each draw, so the engine holds
    // all the state.
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

Dialogs& dialogs()
{
    return dialogOverride ? *dialogOverride : *defaultDialogs;
}
Clipboard& clipboard()
{
    return clipboardOverride ? *clipboardOverride : *defaultClipboard;
}
RandomSource& random()
{
    return randomOverride ? *randomOverride : clockRandom;
}
QDate Today()
{
    return todayOverride.isValid() ? todayOverride : QDate::currentDate();
}

QSize PrimaryScreenSize()
{
    // A default QSize is -1 x -1 and so invalid, which means "not set"; 0 x 0 would count as set.
    if (screenOverride.isValid())
        return screenOverride;
    return screenProvider ? screenProvider() : QSize(1920, 1080);
}

QRect AvailableScreenArea(const QPoint& near)
{
    if (areaOverride.isValid())
        return areaOverride;
    // A replaced screen size goes before the real area provider, so that both answers agree: with
    // 800 x 600 set, the area is 800 x 600 at (0, 0), whatever the point.
    if (screenOverride.isValid() || !areaProvider)
        return QRect(QPoint(0, 0), PrimaryScreenSize());
    return areaProvider(near);
}

void SetDialogs(Dialogs* dialogs)
{
    dialogOverride = dialogs;
}
void SetRandom(RandomSource* random)
{
    randomOverride = random;
}
void SetToday(const QDate& date)
{
    todayOverride = date;
}
void SetPrimaryScreenSize(const QSize& size)
{
    screenOverride = size;
}
void SetAvailableScreenArea(const QRect& area)
{
    areaOverride = area;
}
void SetClipboard(Clipboard* clipboard)
{
    clipboardOverride = clipboard;
}
void SetDefaultDialogs(Dialogs* dialogs)
{
    defaultDialogs = dialogs ? dialogs : &loggingDialogs;
}
void SetScreenSizeProvider(ScreenSizeProvider provider)
{
    screenProvider = provider;
}
void SetAvailableAreaProvider(AvailableAreaProvider provider)
{
    areaProvider = provider;
}
void SetDefaultClipboard(Clipboard* clipboard)
{
    defaultClipboard = clipboard ? clipboard : &memoryClipboard;
}

}  // namespace platform
