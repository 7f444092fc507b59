#pragma once
// The fonts' share of the start, done on a second thread.
//
// Before the first text, fontconfig reads its configuration and font caches
// and Qt lists every font of the system; with the program's own design fonts
// registered, that is over a third of the work before the first frame, and
// none of it needs the window system. So it runs beside the main thread:
// fontconfig's start while QApplication connects to the X server, the design
// fonts' registration while the main window's frame is being mapped (the
// main window's first complete frame comes some 3-9 % sooner, measured with
// bench/x-startup). The thread asks fontconfig and QFontDatabase only, whose
// functions Qt documents as thread-safe; no text is drawn or measured on it.
//
// The main thread calls Wait() before it builds the first control: the
// controls then find the design fonts registered, and the main thread does
// not queue behind the font thread at Qt's font database.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace windows {

class BackgroundFontStart {
public:
    // Starts fontconfig on the font thread at once; make it before the
    // QApplication.
    BackgroundFontStart();
    // Waits for the font thread to finish.
    ~BackgroundFontStart();
    BackgroundFontStart(const BackgroundFontStart&) = delete;
    BackgroundFontStart& operator=(const BackgroundFontStart&) = delete;

    // The QApplication exists: the font thread goes on to register the
    // design fonts.
    void RegisterDesignFonts();
    // Returns once the design fonts are registered (at once when
    // RegisterDesignFonts() was never called).
    void Wait();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable registerAsked_;
    bool registerWanted_ = false;
    bool noMoreAsks_ = false;  // Wait() was called: register only if asked before
    std::thread thread_;
};

}  // namespace windows
