#pragma once
// Whether other copies of the program run on the same list folder. Each copy
// holds a shared lock on the folder for its whole run; a copy that ends asks
// for the folder alone. The kernel drops the lock of a copy that crashed, so
// a crashed copy is never counted, and no file is needed for it.
//
// Used at the end of a run: the backup of the list lets every running copy
// undo the last change ("Herstel"), so only the last copy to end removes it.

#include "platform/SystemFiles.h"

#include <QString>

namespace saved {

class CopiesInFolder {
public:
    // Counts this copy in for the folder of the file at path.
    explicit CopiesInFolder(const QString& path);
    ~CopiesInFolder();
    CopiesInFolder(const CopiesInFolder&) = delete;
    CopiesInFolder& operator=(const CopiesInFolder&) = delete;

    // True when no other copy runs on the folder. Asking ends this copy's
    // part (call it once, at the end). Where the folder cannot be locked
    // (a system without such locks), every copy counts as the only one, as
    // the program always did.
    bool OnlyCopyLeft();

private:
    platform::FileHandle folder_ = platform::NoFile;
};

}  // namespace saved
