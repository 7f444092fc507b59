#pragma once
// What the program does while a change of a shared file waits for the lock
// that another copy holds (on this computer or on another one sharing the
// folder). The wait itself stays with the change (saved::FileLock), so that
// the change happens only under the lock or not at all; every
// LockWaitTickMs of waiting it asks this whether to go on.
//
// The default waits on in silence. The window layer installs one that keeps
// the windows drawing and shows the wait with a button to stop it; tests
// install their own.

#include <QString>

namespace platform {

constexpr int LockWaitTickMs = 50;

class LockWait {
public:
    virtual ~LockWait() = default;
    // The change of the file at path has waited waitedMs for its lock: true
    // to go on waiting, false to give up (the change is then not made).
    virtual bool KeepWaiting(const QString& path, int waitedMs) = 0;
    // The wait that KeepWaiting was asked about is over: the lock was taken,
    // or the change gave up.
    virtual void WaitEnded() = 0;
};

LockWait& lockWait();

// Replacement for tests; nullptr restores the default.
void SetLockWait(LockWait* wait);
// Installed by the window layer.
void SetDefaultLockWait(LockWait* wait);

}  // namespace platform
