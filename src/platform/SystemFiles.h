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
