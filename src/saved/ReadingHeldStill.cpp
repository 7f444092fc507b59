#include "saved/ReadingHeldStill.h"

#include <QThread>

namespace saved {

namespace {

// A shorter list is taken once it stayed unchanged this long: an editor
// writes a list of saved spreads well within it after cutting it. The waits
// start short and grow, and a file that keeps changing is taken as it is
// after a bounded number of readings.
constexpr int StillForMs = 100;
constexpr int FirstWaitMs = 5;
constexpr int MostReadings = 20;

}  // namespace

bool ReadAgainUntilStill(qint64 sizeBefore, const std::function<bool()>& readAgain,
                         const FileStamp& stamp, const QString& path)
{
    int stillMs = 0;
    int waitMs = FirstWaitMs;
    for (int reading = 0;
         reading < MostReadings && stamp.size < sizeBefore && stillMs < StillForMs;) {
        const FileStamp read = stamp;
        QThread::msleep(ulong(waitMs));
        if (StampOf(path) == read) {
            stillMs += waitMs;
            waitMs *= 2;
            continue;
        }
        stillMs = 0;
        waitMs = FirstWaitMs;
        ++reading;
        if (!readAgain())
            return false;
    }
    return true;
}

}  // namespace saved
