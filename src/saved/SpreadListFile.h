#pragma once
// The list file of saved spreads and its backup: plain text, one spread per
// line, in the encoding the file was found in.
//
// Reading recognises a byte-order mark (UTF-8, UTF-16 LE, UTF-16 BE). A
// file without one is UTF-8 when its bytes are valid UTF-8 with at least
// one character beyond ASCII (as editors on Linux and macOS save it), and
// otherwise Windows-1252, the ANSI code page of a Dutch Windows system, so
// lists made there read right (on a Windows system with another ANSI code
// page, that code page: platform/SystemCodePage.h). Lines end at CR LF, lone CR or lone LF.
// Writing puts back the same encoding and mark and ends every line with
// CR LF. Lines that Windows-1252 cannot hold are written as UTF-8 with a
// mark rather than losing characters.
//
// Writes are atomic: the old file stays whole until the new one is
// complete, also where the folder takes no new file and the file is
// rewritten in place (InPlaceJournal). The bytes of a file are untrusted (the file is edited by
// hand and copied between systems); any content gives lines or an error message.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace saved {

// Relative to the working directory, like the program has always done.
inline constexpr char ListFileName[] = "MorvelinLijst.txt";
inline constexpr char BackupFileName[] = "MorvelinLijst.bak";

enum class SpreadEncoding {
    None,     // never read: written as Ansi
    Utf8Bom,  // EF BB BF
    Utf16LE,  // FF FE
    Utf16BE,  // FE FF
    Ansi,     // no mark, Windows-1252
    Utf8,     // no mark, valid UTF-8 beyond ASCII
};

struct SpreadLines {
    QStringList lines;
    SpreadEncoding encoding = SpreadEncoding::None;  // of the last read
};

struct FileResult {
    bool ok = true;
    QString error;  // for the error box: full path and the reason
    explicit operator bool() const { return ok; }
};

// Files larger than this, or with more lines, are refused when read, and no
// more lines are written: a list of saved spreads is a few hundred
// kilobytes after years of use. The two keep a damaged file within a few
// hundred megabytes of memory: a line costs far more as text in memory
// than its bytes in the file.
constexpr qint64 MaxListFileSize = 64 * 1024 * 1024;
constexpr qsizetype MaxListLines = 1000000;

// Replaces lines with the lines of the file at path and remembers its
// encoding. Another user's file or link in a shared sticky folder is not
// read (SharedFolderRule). On failure lines is left as it was and the
// message reads "Kan bestand "<full path>" niet openen. <reason>".
[[nodiscard]] FileResult LoadSpreadLines(const QString& path, SpreadLines& lines);

// The number of lines of the file at path as LoadSpreadLines would read
// them, without making them; nothing when it cannot be read.
std::optional<qsizetype> CountSpreadLines(const QString& path);

// Whether a new file can be made in the folder of path. Where it cannot, a
// writable file is written in place, as the program always did before its
// writes became atomic.
bool FolderTakesNewFiles(const QString& path);

// Whether SaveSpreadLines will write path in place rather than replace it
// atomically: the file is writable, its folder takes no new file.
bool SavesInPlace(const QString& path);

// Writes lines to path in their remembered encoding (Windows-1252 when
// none), each line followed by CR LF. When the remembered encoding cannot
// hold them so that they read back the same, the file is written as UTF-8
// with a mark and lines remembers that. A
// symbolic link is written through to its target, except another user's
// link in a shared sticky folder (such as /tmp), which is refused as the
// kernel would. The file is replaced atomically where its folder allows;
// otherwise a writable file is written in place, so that a kill or a full
// disk at any byte leaves the old or the new content. A read-only file is
// refused even where the user could override it (root), as on Windows.
// On failure the file is untouched and the message reads
// "Kan bestand "<full path>" niet aanmaken. <reason>".
[[nodiscard]] FileResult SaveSpreadLines(const QString& path, SpreadLines& lines);
// The same, and the file gets the permissions of the file at modelPath
// before any line is in it (the backup those of the list), where that
// exists.
[[nodiscard]] FileResult SaveSpreadLinesLike(const QString& path, SpreadLines& lines,
                                             const QString& modelPath);

// The decoding and encoding behind the two, without a file.
// expectedLines: room made at once for that many lines (a reader that has
// counted them), so that the list does not grow line by line.
SpreadLines DecodeSpreadBytes(const QByteArray& bytes, qsizetype expectedLines = 0);
// Returns the file's bytes; encoding is set to the one actually used
// (Utf8Bom when Ansi, None or Utf8 could not hold the lines so that they
// read back the same, else unchanged).
QByteArray EncodeSpreadLines(const QStringList& lines, SpreadEncoding& encoding);

// Windows-1252, byte for byte: every byte decodes, including the five that
// the code page leaves undefined (81 8D 8F 90 9D map to the same code
// points), so any file without a mark reads back and writes back unchanged.
QString DecodeWindows1252(const QByteArray& bytes);
// Appends text to bytes; false when a character has no Windows-1252 byte
// (what was appended is then unusable).
bool EncodeWindows1252(QStringView text, QByteArray& bytes);

}  // namespace saved
