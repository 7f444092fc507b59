#include "platform/LockWait.h"

namespace platform {

namespace {

class SilentWait : public LockWait {
public:
    bool KeepWaiting(const QString&, int) override { return true; }
    void WaitEnded() override {}
};

SilentWait silentWait;
LockWait* defaultWait = &silentWait;
LockWait* testWait = nullptr;

}  // namespace

LockWait& lockWait()
{
    return testWait ? *testWait : *defaultWait;
}

void SetLockWait(LockWait* wait)
{
    testWait = wait;
}

void SetDefaultLockWait(LockWait* wait)
{
    defaultWait = wait ? wait : &silentWait;
}

}  // namespace platform
