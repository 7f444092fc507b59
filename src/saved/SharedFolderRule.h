#pragma once
// The rule for files in a shared sticky folder (such as /tmp), where every
// user may put files and links: only this user's own, and those of the
// folder's owner, are read, written or followed. Another user's link there
// could make a save replace, or a read copy out, one of this user's files;
// another user's file named as the list or its backup would hand this user
// its lines. The kernel's protection of links and files in such folders
// says the same, where it is switched on. On Windows only another user's
// links are refused: platform::IsStrangerInSharedFolder.

#include <QString>

namespace saved {

// Empty when the file at path, every link on the way to it included, may be
// used; otherwise the Dutch reason it may not.
QString SharedFolderRefusal(const QString& path);

}  // namespace saved
