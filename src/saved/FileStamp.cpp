#include "saved/FileStamp.h"

#include "platform/SystemFiles.h"

namespace saved {

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    platform::FileIdentity identity;
    if (!platform::IdentifyFile(path, identity))
        return stamp;
    stamp.exists = true;
    stamp.size = identity.size;
    stamp.changedNs = identity.changedNs;
    stamp.inode = identity.inode;
    stamp.device = identity.device;
    return stamp;
}

}  // namespace saved
