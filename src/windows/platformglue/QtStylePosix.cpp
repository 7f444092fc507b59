#include "windows/platformglue/QtStyle.h"

namespace windows {

QStyle* ProgramBaseStyle()
{
    // Qt's own choice, Fusion where the program was made to run.
    return nullptr;
}

}  // namespace windows
