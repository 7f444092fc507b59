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

LoggingDialogs loggingDialogs;
Dialogs* defaultDialogs = &loggingDialogs;
Dialogs* dialogOverride = nullptr;
ClockSeededRandom clockRandom;
RandomSource* randomOverride = nullptr;
QDate todayOverride;
QSize screenOverride;
ScreenSizeProvider screenProvider = nullptr;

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
    engine_.seed(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
}

int ClockSeededRandom::Uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

Dialogs& dialogs()
{
    return dialogOverride ? *dialogOverride : *defaultDialogs;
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
    if (screenOverride.isValid())
        return screenOverride;
    return screenProvider ? screenProvider() : QSize(1920, 1080);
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
void SetDefaultDialogs(Dialogs* dialogs)
{
    defaultDialogs = dialogs ? dialogs : &loggingDialogs;
}
void SetScreenSizeProvider(ScreenSizeProvider provider)
{
    screenProvider = provider;
}

}  // namespace platform
