#pragma once
// The operating system's file calls that the list, its locks and the files
// written whole need, and that differ between POSIX and Windows. One
// implementation file per system (SystemFilesPosix.cpp,
// SystemFilesWindows.cpp); CMake builds the one that fits.
//
// A failing call leaves its reason behind as the system does (errno, or
// Windows' last error); LastErrorReason() gives it in Dutch right after.

#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace platform {

// An open file or folder: a descriptor on POSIX, a HANDLE on Windows.
using FileHandle = std::intptr_t;
constexpr FileHandle NoFile = -1;

// The reason of the last failing call of this file, in Dutch, as
// saved::FileErrorReason gives it; fallback where the call left none.
QString LastErrorReason(const QString& fallback = QString());
// Forgets the last failure, so that a later call that leaves no reason of
// its own is not blamed for an older one.
void ClearLastError();
// The reason for a system error number (errno on POSIX, a Windows error
// code on Windows), for the tests of the mapping.
QString SystemErrorReason(long code);

// False when the close reports a late write error (a network folder).
bool CloseFile(FileHandle file);

// ---- Locks held for a copy's run, or for one change ----

enum class LockTry { Taken, Busy, Failed };

// The object that the running copies of the program on one folder lock
// together: the folder itself on POSIX; on Windows, where a folder takes no
// lock, a hidden file in it ("MorvelinKopieen.lock"), made when missing.
FileHandle OpenFolderForCopies(const QString& folder);
// An existing file, opened for a lock on it only (the list, where no lock
// file can be made beside it).
FileHandle OpenFileForLock(const QString& path);
// Without waiting. An exclusive lock asked by a handle that holds a shared
// one replaces it (and is refused while another handle holds one).
LockTry TryLockShared(FileHandle file);
LockTry TryLockExclusive(FileHandle file);

// ---- What a file is ----

struct FileIdentity {
    qint64 size = 0;
    qint64 changedNs = 0;  // time of the last change, in ns since 1970
    quint64 inode = 0;     // the file's number on its volume
    quint64 device = 0;    // the volume
};
// False when there is no file at path (links are followed).
bool IdentifyFile(const QString& path, FileIdentity& identity);

// Whether a save may follow the link at path to its target. POSIX keeps
// the kernel's rule for protected links: in a sticky folder that everybody
// may write to (/tmp) only the user's own links and those of the folder's
// owner. Windows follows only a link (reparse point) this user owns.
bool MayFollowLink(const QString& path);

// Whether a new file can be made in the folder: on Windows by making one
// (permission bits and the read-only attribute say nothing of a folder's
// access rules there).
bool FolderTakesNewFiles(const QString& folder);

// ---- Another user's files and links in a shared folder ----

// What stands at path itself (a link is not followed).
struct EntryFacts {
    bool plainFile = false;  // not a link, a folder or a device
    // A symbolic link; on Windows a reparse point that stands for another
    // name (a symbolic link or a junction), not a cloud file's placeholder.
    bool link = false;
    bool ownedByThisUser = false;  // on Windows also its token's owner
    qint64 size = 0;
    qint64 changedMs = 0;  // time of the last change, in ms since 1970
    quint64 inode = 0;     // the file's number on its volume
};
// False when nothing is at path.
bool LookAtEntry(const QString& path, EntryFacts& facts);

// Whether the entry at path (not what a link points to) is another user's
// in a folder that others may write to, and so is neither followed, read
// nor written; isLink tells whether it is a link. POSIX: in a sticky
// folder that everybody may write to (/tmp), an entry of neither this user
// nor the folder's owner. Windows: a link this user does not own, as
// MayFollowLink; a plain file of another user is used as any file there,
// its access rules decide.
bool IsStrangerInSharedFolder(const QString& path, bool& isLink);

// For the names each user keeps to itself in a sticky folder that everybody
// may write to (the lock, which another user's file of the name would block
// for good): this user's number. Empty elsewhere, and on Windows, which
// has no sticky folders: the users of a shared folder share its lock, and
// the folder's access rules decide who may remove another's.
QString OwnNamePartIn(const QString& folder);

// ---- Files that a killed copy left behind ----

// Holds a file that this copy writes as in use until it is closed, so that
// no other copy removes it as one left behind. POSIX: a flock. Windows: the
// open handle holds it already (see RemoveIfUnheld).
bool HoldWhileWriting(FileHandle file);
// Removes the file at path when it is still the file seen (the same file,
// of the same size) and no program holds it. POSIX: when its flock can be
// had, which a writer (HoldWhileWriting) and a live QLockFile hold.
// Windows: opened for removal without sharing anything, which fails while
// any other program has it open (a writer, a live QLockFile).
bool RemoveIfUnheld(const QString& path, const EntryFacts& seen);

// ---- A file rewritten in place, where its folder takes no new file ----

// Opens an existing file to read and write it; a link at path is refused
// (ELOOP, or ERROR_CANT_RESOLVE_FILENAME).
FileHandle OpenForRewrite(const QString& path);
// Reads or writes all size bytes at the offset; a file that ends before
// them fails as a disk error.
bool ReadAt(FileHandle file, char* data, qint64 size, qint64 at);
bool WriteAt(FileHandle file, const char* data, qint64 size, qint64 at);
// -1 when it cannot be told.
qint64 SizeOfOpenFile(FileHandle file);
// Cuts or lengthens the file to length bytes.
bool SetLength(FileHandle file, qint64 length);
// Puts the file's content on the disk (not necessarily its times).
bool FlushDataToDisk(FileHandle file);
// Asks the file system for room for the bytes from..from + length without
// changing the file's length; false with the reason left behind when it
// has none. A file system that cannot say answers true: the writes
// themselves find a full disk then.
bool ReserveRange(FileHandle file, qint64 from, qint64 length);

// ---- Permissions, and what keeps a file from being written ----

// POSIX mode bits. On Windows a file keeps the access rules its folder
// passes on, so there are none to take or give (KeepPermissions).
constexpr int KeepPermissions = -1;
int PermissionsOf(const QString& path);
// Gives file the permissions, unless they are KeepPermissions or it has
// them already (a file of another owner that this user may write keeps
// its mode, which only the owner could change).
bool GivePermissions(FileHandle file, int permissions);

enum class WriteBar {
    None,                // nothing known keeps the file from being written
    ReadOnlyFile,        // no write permission for anybody (the read-only attribute)
    ReadOnlyFileSystem,  // a read-only mount, a write-protected disk
    NoPermission,        // not for this user
};
// What keeps the existing file at path from being written; None when
// there is no file.
WriteBar WhatBarsWriting(const QString& path);
// Whether the last failure was a read-only file system (EROFS,
// ERROR_WRITE_PROTECT).
bool LastErrorIsReadOnlyFileSystem();

// ---- A file written whole: a new file, written, made durable, renamed ----

// Makes a new file at path, failing when one exists (NoFile, with the
// reason left behind). exists is set when that was the failure.
FileHandle CreateNewFile(const QString& path, bool& exists);
// Writes all of bytes, in binary (no line ending is changed).
bool WriteAll(FileHandle file, QByteArrayView bytes);
// Asks the file system for room for `bytes` more after the end of the
// file; false with the reason left behind when it has none (POSIX only;
// Windows answers true).
bool ReserveAfterEnd(FileHandle file, qint64 bytes);
// Whether the last failure says why writing more fails: no room, a file
// too large, a failing disk.
bool LastErrorExplainsAFailedWrite();
// Puts the file's content on the disk.
bool FlushToDisk(FileHandle file);
// Gives file the permissions of the file at original, when there is one
// (POSIX mode bits; Windows keeps the folder's inherited access rules, as a
// file saved there by any program).
bool CopyPermissions(FileHandle file, const QString& original);
// Renames from over to, replacing an existing file in one step. On
// Windows a file that another program holds open for a moment (a reader, a
// virus scanner) makes the replace fail for as long: it is tried again for
// up to ReplaceRetryMs before the failure counts.
constexpr int ReplaceRetryMs = 2000;
bool RenameOver(const QString& from, const QString& to);
bool RemoveFile(const QString& path);

}  // namespace platform
