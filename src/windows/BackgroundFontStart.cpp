#include "windows/BackgroundFontStart.h"

#include "windows/QtPlatform.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace windows {

BackgroundFontStart::BackgroundFontStart()
{
    // Every thread's first allocation would otherwise open a heap of its own;
    // fontconfig's start frees much of what it allocates, and in one shared
    // heap the windows built afterwards reuse that room (0.2 MiB less at
    // the peak). The program's few threads hardly ever allocate at once.
    mallopt(M_ARENA_MAX, 1);
    thread_ = std::thread([this] { Run(); });
}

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
    FcInit();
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
