#include "saved/ReadingHeldStill.h"

#include <QThread>

namespace saved {

namespace {

// An editor writes a list of saved spreads within milliseconds of cutting
// it; the waits grow, and together stay well under a second.
constexpr int FirstWaitMs = 5;
constexpr int Rounds = 7;

}  // namespace

bool ReadAgainUntilStill(qint64 sizeBefore, const std::function<bool()>& readAgain,
                         const FileStamp& stamp, const QString& path)
{
    int waitMs = FirstWaitMs;
    for (int round = 0; round < Rounds && stamp.size < sizeBefore; ++round) {
        const FileStamp read = stamp;
        QThread::msleep(ulong(waitMs));
        waitMs *= 2;
        if (StampOf(path) == read)
            return true;  // it holds still: the list did become shorter
        if (!readAgain())
            return false;
    }
    return true;
}

}  // namespace saved
