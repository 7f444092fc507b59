#pragma once
// Tests of a folder that takes no new file (the list is then written in
// place). Such a folder is made by its permission bits, which keep out
// every user but root, so the test runs again in a child as an unprivileged
// user; where the bits keep nothing out (Windows) it is skipped.

#include "RunAsChild.h"
#include "TestSystem.h"

#include <QString>
#include <QTest>

namespace testing {

// Gives the working folder back its permissions however the test ends.
struct FolderOpenedAgain {
    ~FolderOpenedAgain() { OpenToNewFiles(QStringLiteral(".")); }
};

}  // namespace testing

// At the start of a test with a row for each kind of folder: for the one
// that takes no new file, skips where none can be made, and otherwise
// returns once the test has run in the unprivileged child.
#define RUN_IN_A_FOLDER_THAT_TAKES_NO_NEW_FILE_AS_A_USER(takesNewFiles)                      \
    do {                                                                                     \
        if (!(takesNewFiles) && !testing::FolderModesDenyCreation)                           \
            QSKIP(                                                                           \
                "a folder that takes no new file cannot be made here: permission bits keep " \
                "no file out of a folder on Windows");                                       \
        if (!(takesNewFiles) && testing::RunInChild(testing::AsNobody()))                    \
            return;                                                                          \
    } while (false)
