#pragma once
// One writer at a time for a file that several programs share: every copy of
// this program takes the lock beside the file before it reads the file
// fresh, changes it and writes it back, so that no copy writes back lines it
// read before another copy's change.
//
// The lock is a file beside the shared one ("MorvelinLijst.lock" for
// "MorvelinLijst.txt"), there only while a copy holds it. A copy that
// crashed while holding it does not keep it: a lock whose process is gone is
// taken over at once, an empty one (killed before it wrote its process id)
// a moment after it was made, and any lock older than StaleAfterMs as well
// (a copy on another computer of a synced folder). In a shared sticky
// folder (/tmp) each user locks by a lock name of its own, so that another
// user's file there cannot stop the saves. In a folder that takes no new
// file, where the file itself is written in place, the file itself is
// locked instead.

#include <QString>

#include <memory>

namespace saved {

class FileLock {
public:
    // How long a lock may be held before others take it over: far longer
    // than any change of the list takes.
    static constexpr int StaleAfterMs = 30000;
    // How long a change waits for another copy's change to end.
    static constexpr int WaitMs = 20000;

    // Waits for the lock of the file at path.
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return error_.isEmpty(); }
    // Why the lock could not be had, in Dutch, for the file error box.
    const QString& error() const { return error_; }

    // The lock file's name for the file at path.
    static QString LockPathFor(const QString& path);

private:
    struct Held;
    std::unique_ptr<Held> held_;
    QString error_;
};

}  // namespace saved
