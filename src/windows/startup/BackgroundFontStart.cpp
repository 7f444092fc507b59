#include "windows/startup/BackgroundFontStart.h"

#include "windows/platformglue/QtFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace windows {

BackgroundFontStart::BackgroundFontStart() : thread_([this] { Run(); }) {}

BackgroundFontStart::~BackgroundFontStart()
{
    Wait();
}

void BackgroundFontStart::RegisterDesignFonts()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        registerWanted_ = true;
    }
    registerAsked_.notify_one();
}

void BackgroundFontStart::Wait()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        noMoreAsks_ = true;
    }
    registerAsked_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundFontStart::Run()
{
    // The configuration and the caches of the system's fonts; Qt's first
    // font would load them on the main thread otherwise.
    StartSystemFonts();
    std::unique_lock<std::mutex> lock(mutex_);
    registerAsked_.wait(lock, [this] { return registerWanted_ || noMoreAsks_; });
    const bool wanted = registerWanted_;
    lock.unlock();
    if (!wanted)
        return;
    // Qt lists the system's fonts at its first font question; asked here,
    // the first control finds the list made.
    QFontDatabase::families();
    windows::RegisterDesignFonts();
}

}  // namespace windows
