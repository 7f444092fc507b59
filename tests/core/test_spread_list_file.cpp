// The list file on disk: encodings and line breaks as a text editor leaves
// them, untrusted bytes, atomic writes that keep a read-only file, a locked
// folder and a symbolic link as they were.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "RunAsChild.h"
#include "SmallDisk.h"
#include "TestSystem.h"
#include "WorkingDirectory.h"
#include "platform/SystemCodePage.h"
#include "saved/InPlaceJournal.h"
#include "saved/SpreadListFile.h"

#include <thread>

using namespace saved;
using testing::AsNobody;
using testing::RunInChild;

// Checks reading and writing the spread list on real files. LoadSpreadLines fills a SpreadLines
// with the lines and the detected encoding; SaveSpreadLines writes them back and may change that
// encoding when the text doesn't fit it. Tests compare lines, raw bytes, permissions and Dutch
// error texts, mostly by writing a file, loading, saving and reading again. init puts each test in
// a fresh temporary folder that is also the working directory, and cleanup makes it removable and
// deletes it. Tests about access rights run their body as an unprivileged user or need root.
Q_DECLARE_METATYPE(saved::SpreadEncoding)

using testing::FileBytes;
using testing::WriteBytes;

namespace {

// Writes the mark and then the code units one by one, without a converter, so lone surrogates get
// through unchanged. The euro sign U+20AC becomes 20 AC in big-endian order and AC 20 in
// little-endian order.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return bytes;
}

// Root writes through permission bits; only a probe tells.
bool CanCreateIn(const QString& folder)
{
    QFile probe(folder + QLatin1String("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

}  // namespace

class TestSpreadListFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTripByteForByte_data();
    void roundTripByteForByte();
    void lineBreaks_data();
    void lineBreaks();
    void noLinesWritesOnlyTheMark_data();
    void noLinesWritesOnlyTheMark();
    void untrustedBytes_data();
    void untrustedBytes();
    void largeFiles();
    void windows1252MatchesIcu();
    void encodingFallback_data();
    void encodingFallback();
    void newLineKeepsTheTextOfEarlierLines_data();
    void newLineKeepsTheTextOfEarlierLines();

    void missingOrOddFileFailsToLoad();
    void readOnlyListFileIsRefused();
    void unwritableFolder();
    void reasonsAreDutch_data();
    void reasonsAreDutch();
    void anotherUsersLinkInASharedFolderIsNotFollowed();
    void lineAndSizeLimits();
    void symbolicLinkIsWrittenThrough();
    void symbolicLinkLoopFails();
    void replacedFileKeepsItsPermissions();
    void readOnlyMountSaysSo();
    void interruptedInPlaceWriteReadsWhole_data();
    void interruptedInPlaceWriteReadsWhole();
    void leftoversOfAKilledSaveAreRemoved();
    void systemAnsiCodePage();

private:
    // Owned by this object: made in init and deleted in cleanup, so that the folder is removed
    // after each test and not just at the end of the run.
    QTemporaryDir* dir_ = nullptr;
    QString previousDir_;
    // The absolute path of the list. Many tests pass the bare file name to the functions and use
    // this path to check which file was really meant.
    QString listPath() const { return dir_->filePath(QLatin1String(ListFileName)); }
};

void TestSpreadListFile::init()
{
    // Must be read before the working directory changes, because cleanup goes back to it.
    previousDir_ = QDir::currentPath();
    dir_ = new QTemporaryDir;
    QVERIFY(dir_->isValid());
    // The program names its files relative to the working directory.
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TestSpreadListFile::cleanup()
{
    // Leave the folder before it is deleted; otherwise the next init would store the path of a
    // removed folder as the one to return to.
    QDir::setCurrent(previousDir_);
    // Undo permission changes so the folder can be removed.
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only the top level is visited. That is enough for a locked subfolder: once it has its owner
    // rights back, the files inside can be deleted. Links are skipped because setting permissions
    // follows them and would change the target, such as /dev/full.
    for (const QFileInfo& info :
         QDir(dir_->path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        if (!info.isSymLink())
            QFile::setPermissions(info.filePath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    delete dir_;
    dir_ = nullptr;
}

void TestSpreadListFile::roundTripByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<SpreadEncoding>("encoding");

    // The lines cover an empty line, characters that Windows-1252 keeps in 80 to 9F (€, quotes, Œ,
    // ž) and U+0081 and U+009D. Those two bytes have no character in that code page and are
    // carried over as the control with the same number.
    const QStringList lines = {
        QString::fromUtf8("14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01"),
        QString::fromUtf8("02.okt.24 (Drieën, € en ‘twijfel’ – Œuvre ÿ) [1] 05 13 52"),
        QString(),
        QString::fromUtf8("03.nov.24 (Žaneta\u0081\u009D) [3] 10 11 12"),
    };
    const QString text = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");

    QByteArray ansi;
    // The expected bytes come from the encoder under test, so the next two checks tie it to known
    // values: ë is EB and € is 80.
    QVERIFY(EncodeWindows1252(text, ansi));
    QVERIFY(ansi.contains('\xEB'));  // ë
    QVERIFY(ansi.contains('\x80'));  // €
    QTest::newRow("Windows-1252") << ansi << lines << SpreadEncoding::Ansi;
    QTest::newRow("UTF-8 with mark")
        << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << lines << SpreadEncoding::Utf8Bom;
    QTest::newRow("UTF-8 without mark, as Linux editors save")
        << text.toUtf8() << lines << SpreadEncoding::Utf8;
    QTest::newRow("UTF-16 LE with mark") << Utf16(text, false) << lines << SpreadEncoding::Utf16LE;
    QTest::newRow("UTF-16 BE with mark") << Utf16(text, true) << lines << SpreadEncoding::Utf16BE;

    // Characters that other editors might put in are kept too.
    const QStringList odd = {QString::fromUtf8("\U0001F600 \uFEFF"), QString(QChar(0xD800))};
    // A lone surrogate can be kept only in UTF-16; in UTF-8 it has no valid form.
    const QString oddText = odd.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    QTest::newRow("UTF-16 LE, emoji and lone surrogate")
        << Utf16(oddText, false) << odd << SpreadEncoding::Utf16LE;
    // One byte that is not UTF-8 makes the whole file Windows-1252, also
    // where other bytes look like UTF-8.
    QTest::newRow("Windows-1252 with bytes that look like UTF-8")
        << QByteArray("caf\xC3\xA9\r\ncaf\xE9\r\n")
        << QStringList{QString::fromUtf8("cafÃ©"), QString::fromUtf8("café")}
        << SpreadEncoding::Ansi;
    // ED A0 80 would be U+D800, which UTF-8 does not allow, so the file is taken as Windows-1252
    // from its first byte. C3 A9 then reads as Ã©, and ED A0 80 as í, a no-break space and €.
    QTest::newRow("UTF-8 without mark, encoded surrogate is not UTF-8")
        << QByteArray("caf\xC3\xA9 \xED\xA0\x80\r\n")
        << QStringList{QString::fromUtf8("cafÃ© í\u00A0€")} << SpreadEncoding::Ansi;
    // Only the first mark is removed. The second one stays in the line as U+FEFF and is written
    // back after the new mark, so the bytes are the same again.
    QTest::newRow("UTF-8, second mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n")
        << QStringList{QString(QChar(0xFEFF)) + QLatin1Char('x')} << SpreadEncoding::Utf8Bom;
}

void TestSpreadListFile::roundTripByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(SpreadEncoding, encoding);

    QVERIFY(WriteBytes(listPath(), bytes));
    SpreadLines read;
    const FileResult loaded = LoadSpreadLines(QLatin1String(ListFileName), read);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(read.lines, lines);
    QCOMPARE(read.encoding, encoding);

    const FileResult saved = SaveSpreadLines(QLatin1String(BackupFileName), read);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(read.encoding, encoding);
    QCOMPARE(FileBytes(dir_->filePath(QLatin1String(BackupFileName))), bytes);
}

void TestSpreadListFile::lineBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // No bytes means no lines, while a file with just a break, further down, holds one empty line.
    // A break ends a line and doesn't start a new one, so "a" and "b" with a final break stay two
    // lines.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("last line without break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\nb\rc\r\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("empty line in the middle stays")
        << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    // CR LF counts as one break only in that order. Here LF ends "a", and the CR ends an empty
    // line of its own.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("UTF-16 lone LF")
        << Utf16(QStringLiteral("a\nb"), false) << QStringList{"a", "b"};
}

// Whatever breaks the file had, it is written back with CR LF after every
// line, the last one included.
void TestSpreadListFile::lineBreaks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    QVERIFY(WriteBytes(listPath(), bytes));
    SpreadLines read;
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    QCOMPARE(read.lines, lines);

    QVERIFY(SaveSpreadLines(listPath(), read).ok);
    QString expected;
    for (const QString& line : lines)
        expected += line + QLatin1String("\r\n");
    if (read.encoding == SpreadEncoding::Utf16LE)
        QCOMPARE(FileBytes(listPath()), Utf16(expected, false));
    else
        QCOMPARE(FileBytes(listPath()), expected.toLatin1());
}

void TestSpreadListFile::noLinesWritesOnlyTheMark_data()
{
    QTest::addColumn<SpreadEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");

    // None is the state of a list that was never loaded; like Ansi it writes no mark, so the file
    // ends up with zero bytes.
    QTest::newRow("never read") << SpreadEncoding::None << QByteArray();
    QTest::newRow("ANSI") << SpreadEncoding::Ansi << QByteArray();
    QTest::newRow("UTF-8") << SpreadEncoding::Utf8Bom << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("UTF-16 LE") << SpreadEncoding::Utf16LE << QByteArray("\xFF\xFE");
    QTest::newRow("UTF-16 BE") << SpreadEncoding::Utf16BE << QByteArray("\xFE\xFF");
}

void TestSpreadListFile::noLinesWritesOnlyTheMark()
{
    QFETCH(SpreadEncoding, encoding);
    QFETCH(QByteArray, bytes);

    QVERIFY(WriteBytes(listPath(), "old content\r\n"));
    SpreadLines lines;
    lines.encoding = encoding;
    QVERIFY(SaveSpreadLines(listPath(), lines).ok);
    QCOMPARE(FileBytes(listPath()), bytes);

    SpreadLines read;
    read.lines = QStringList{"stale"};
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    QVERIFY(read.lines.isEmpty());
    QCOMPARE(read.encoding, encoding == SpreadEncoding::None ? SpreadEncoding::Ansi : encoding);
}

void TestSpreadListFile::untrustedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QString replacement(QChar::ReplacementCharacter);
    // With a mark the file stays UTF-8 whatever follows, and bad bytes become U+FFFD. C3 wants a
    // continuation byte, so it is replaced and the "(" after it survives; ED A0 80 gives three
    // replacements, and the cut-off C3 at the end gives one. The mark is a separate literal
    // because a hex escape would swallow the "ee" of "eerste".
    QTest::newRow("invalid UTF-8 keeps the other lines")
        << QByteArray(
               "\xEF\xBB\xBF"
               "eerste\r\nfo\xC3\x28ut\r\n\xED\xA0\x80\r\nlaatste \xC3")
        << QStringList{"eerste", "fo" + replacement + "(ut", replacement.repeated(3),
                       "laatste " + replacement};
    // Two bytes of mark, four complete code units and one byte left over make 11. That last byte
    // becomes U+FFFD instead of being dropped. The length is passed because the text contains NUL
    // bytes.
    QTest::newRow("odd UTF-16 length") << QByteArray(
                                              "\xFF\xFE"
                                              "a\0\r\0\n\0b\0c",
                                              11)
                                       << QStringList{"a", "b" + replacement};
    QTest::newRow("mark alone, UTF-16 BE") << QByteArray("\xFE\xFF") << QStringList{};
    // A NUL is ordinary text here and ends neither the line nor the file: the result is "a", NUL,
    // "b" and then a line with a single NUL.
    QTest::newRow("NUL bytes stay in the line")
        << QByteArray("a\0b\r\n\0\r\n", 8)
        << QStringList{QString::fromLatin1("a\0b", 3), QString(QChar(0))};
    // The low half comes before the high half, so they don't form a pair. Both are kept as they
    // are, unlike bad UTF-8, because UTF-16 can store them again.
    QTest::newRow("UTF-16 BE broken surrogates")
        << QByteArray("\xFE\xFF\xDC\x00\xD8\x00\x00\n", 8)
        << QStringList{QString(QChar(0xDC00)) + QChar(0xD800)};
}

void TestSpreadListFile::untrustedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    QVERIFY(WriteBytes(listPath(), bytes));
    SpreadLines read;
    const FileResult loaded = LoadSpreadLines(listPath(), read);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(read.lines, lines);
    // What was read can be written and read again unchanged.
    QVERIFY(SaveSpreadLines(listPath(), read).ok);
    SpreadLines again;
    QVERIFY(LoadSpreadLines(listPath(), again).ok);
    QCOMPARE(again.lines, lines);
}

void TestSpreadListFile::largeFiles()
{
    // One line of 1 MiB and 13 characters, without a break at the end: a line has no length limit
    // of its own.
    const QByteArray longLine = QByteArray(1024 * 1024, 'x') + " [0] 38 20 01";
    QVERIFY(WriteBytes(listPath(), longLine));
    SpreadLines read;
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    QCOMPARE(read.lines.size(), 1);
    QCOMPARE(read.lines.first().size(), longLine.size());

    // 100000 lines of 62 bytes are 6.2 MB, well below both the line limit and the size limit.
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01\n";
    QVERIFY(WriteBytes(listPath(), many));
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    QCOMPARE(read.lines.size(), 100000);
    QCOMPARE(read.lines.last(),
             QStringLiteral("14.jun.24 (Harten Vrouw,Klaver Zeven,Ruiten Aas) [0] 38 20 01"));
}

// The built-in table against the system's converter, where Qt has one.
void TestSpreadListFile::windows1252MatchesIcu()
{
    // Each of the 256 byte values must decode to a character that encodes to that same byte. This
    // holds only if no two bytes share a character.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString decoded = DecodeWindows1252(all);
    QByteArray encoded;
    QVERIFY(EncodeWindows1252(decoded, encoded));
    QCOMPARE(encoded, all);

    // Whether this converter exists depends on how Qt was built. The round trip above has been
    // checked by then, so a skip loses only the comparison.
    QStringDecoder icu("windows-1252");
    if (!icu.isValid())
        QSKIP("this Qt has no windows-1252 converter to compare with");
    QCOMPARE(decoded, icu.decode(all));
}

void TestSpreadListFile::encodingFallback_data()
{
    QTest::addColumn<SpreadEncoding>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<SpreadEncoding>("after");

    // Windows-1252 has Ó and ź in neither doubt nor danger alike only where its table lists them;
    // ł is not in it, so the whole list moves to UTF-8 with a mark.
    QTest::newRow("ANSI, Polish ł")
        << SpreadEncoding::Ansi << QString::fromUtf8("(Łódź, ł) [0] 01 02 03")
        << SpreadEncoding::Utf8Bom;
    QTest::newRow("never read, emoji")
        << SpreadEncoding::None << QString::fromUtf8("(\U0001F600) [0] 01 02 03")
        << SpreadEncoding::Utf8Bom;
    QTest::newRow("ANSI, Greek Omega")
        << SpreadEncoding::Ansi << QString::fromUtf8("(Ω) [0] 01 02 03") << SpreadEncoding::Utf8Bom;
    // Byte 80 is taken by the euro sign, so U+0080 has no byte of its own: written as 80 it would
    // read back as €. It differs in this from U+0081, which can be kept.
    QTest::newRow("ANSI, undefined C1 control")
        << SpreadEncoding::Ansi << QString(QChar(0x80)) << SpreadEncoding::Utf8Bom;
    // Written as ANSI these would read back as a byte-order mark.
    QTest::newRow("ANSI, starts like a UTF-16 mark")
        << SpreadEncoding::Ansi << QString::fromUtf8("ÿþ vraag") << SpreadEncoding::Utf8Bom;
    QTest::newRow("ANSI, starts like a UTF-8 mark")
        << SpreadEncoding::Ansi << QString::fromUtf8("ï»¿ vraag") << SpreadEncoding::Utf8Bom;
    QTest::newRow("ANSI, Dutch and euro stay ANSI")
        << SpreadEncoding::Ansi << QString::fromUtf8("(Drieën €5) [0] 01 02 03")
        << SpreadEncoding::Ansi;
    // The encoding stays None after a save that fits Windows-1252; it is the next load that
    // reports Ansi.
    QTest::newRow("never read, Dutch stays unmarked")
        << SpreadEncoding::None << QString::fromUtf8("(geëerd) [0] 01 02 03")
        << SpreadEncoding::None;
    // Its Windows-1252 bytes C3 A9 would read back as UTF-8 "é".
    QTest::newRow("ANSI, text whose bytes form UTF-8")
        << SpreadEncoding::Ansi << QString::fromUtf8("(Ã©) [0] 01 02 03")
        << SpreadEncoding::Utf8Bom;
    // The heart is missing from Windows-1252, but this list is UTF-8 already and can hold it, so
    // no mark is added to a file that had none.
    QTest::newRow("UTF-8 without mark, heart stays unmarked")
        << SpreadEncoding::Utf8 << QString::fromUtf8("(♥ café) [0] 01 02 03")
        << SpreadEncoding::Utf8;
    // Without a mark the leading U+FEFF would itself be read as the mark and vanish from the line.
    // Writing a mark first leaves it as text.
    QTest::newRow("UTF-8 without mark, leading U+FEFF gets a mark")
        << SpreadEncoding::Utf8 << QChar(0xFEFF) + QString::fromUtf8("café")
        << SpreadEncoding::Utf8Bom;
    QTest::newRow("UTF-16 BE keeps its encoding")
        << SpreadEncoding::Utf16BE << QString::fromUtf8("(\U0001F600 ł) [0] 01 02 03")
        << SpreadEncoding::Utf16BE;
}

// No character the user typed may silently turn into "?".
void TestSpreadListFile::encodingFallback()
{
    QFETCH(SpreadEncoding, before);
    QFETCH(QString, line);
    QFETCH(SpreadEncoding, after);

    SpreadLines lines;
    lines.encoding = before;
    // The line under test comes first: only the start of a file can be
    // mistaken for a mark.
    lines.lines = QStringList{line, QStringLiteral("14.jun.24 (tweede) [0] 38 20 01")};
    const FileResult saved = SaveSpreadLines(listPath(), lines);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(lines.encoding, after);

    const QByteArray bytes = FileBytes(listPath());
    QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), after == SpreadEncoding::Utf8Bom);
    QVERIFY(!bytes.contains('?'));
    SpreadLines read;
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    QCOMPARE(read.lines, lines.lines);
    QCOMPARE(read.encoding, after == SpreadEncoding::None ? SpreadEncoding::Ansi : after);
}

// A list written by an editor as UTF-8 without a mark gets a line with a
// character that Windows-1252 lacks: the earlier lines keep their text and
// their bytes, and the file stays without a mark.
void TestSpreadListFile::newLineKeepsTheTextOfEarlierLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("oldLine");
    QTest::addColumn<QString>("newLine");

    const QString utf8Line = QString::fromUtf8("14.jun.24 (café, geëerd) [0] 38 20 01");
    const QByteArray utf8 = (utf8Line + QLatin1Char('\n')).toUtf8();
    QTest::newRow("UTF-8 list, heart")
        << utf8 << utf8Line << QString::fromUtf8("15.jun.24 (♥) [1] 01 02 03");
    // The new line is plain ASCII, but é in the earlier line still needs the UTF-8 encoding that
    // was found when loading.
    QTest::newRow("UTF-8 list, plain")
        << utf8 << utf8Line << QStringLiteral("15.jun.24 (x) [1] 01 02 03");
    const QString ansiLine = QString::fromUtf8("14.jun.24 (café €) [0] 38 20 01");
    QByteArray ansi;
    QVERIFY(EncodeWindows1252(ansiLine + QLatin1String("\r\n"), ansi));
    QTest::newRow("Windows-1252 list, heart")
        << ansi << ansiLine << QString::fromUtf8("15.jun.24 (♥) [1] 01 02 03");
    // ASCII bytes alone load as Ansi. The new line's Ã© would be written as C3 A9, and on the next
    // load that would make the file look like UTF-8 and turn the text into é.
    QTest::newRow("ASCII list, text whose bytes form UTF-8")
        << QByteArray("14.jun.24 (oud) [0] 38 20 01\r\n")
        << QStringLiteral("14.jun.24 (oud) [0] 38 20 01")
        << QString::fromUtf8("15.jun.24 (Ã©) [1] 01 02 03");
}

void TestSpreadListFile::newLineKeepsTheTextOfEarlierLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, oldLine);
    QFETCH(QString, newLine);

    QVERIFY(WriteBytes(listPath(), bytes));
    SpreadLines lines;
    QVERIFY(LoadSpreadLines(listPath(), lines).ok);
    QCOMPARE(lines.lines, QStringList{oldLine});
    const SpreadEncoding firstEncoding = lines.encoding;
    lines.lines.append(newLine);
    QVERIFY(SaveSpreadLines(listPath(), lines).ok);

    SpreadLines read;
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    QCOMPARE(read.lines, (QStringList{oldLine, newLine}));
    if (firstEncoding == SpreadEncoding::Utf8) {
        // As the editor left it: no mark, the old bytes as they were.
        QCOMPARE(read.encoding, SpreadEncoding::Utf8);
        QCOMPARE(
            FileBytes(listPath()),
            QString(oldLine + QLatin1String("\r\n") + newLine + QLatin1String("\r\n")).toUtf8());
    }
}

void TestSpreadListFile::missingOrOddFileFailsToLoad()
{
    SpreadLines lines;
    // Values that no load in this test could produce. Both failed loads must leave them alone, so
    // that the caller doesn't lose a list already in memory.
    lines.lines = QStringList{"blijft"};
    lines.encoding = SpreadEncoding::Utf16LE;

    FileResult loaded = LoadSpreadLines(QLatin1String(ListFileName), lines);
    QVERIFY(!loaded.ok);
    // The bare file name goes in, yet the message shows the full path, so the user can see which
    // folder was meant.
    const QString prefix = QStringLiteral("Kan bestand \"%1\" niet openen. ").arg(listPath());
    QVERIFY2(loaded.error.startsWith(prefix), qPrintable(loaded.error));
    QVERIFY(loaded.error.size() > prefix.size());  // the system's reason follows

    // A folder with the name of the list is the odd case: it exists, but it can't be read as a
    // file.
    QVERIFY(QDir(dir_->path()).mkdir(QLatin1String(ListFileName)));
    loaded = LoadSpreadLines(QLatin1String(ListFileName), lines);
    QVERIFY(!loaded.ok);
    QVERIFY2(loaded.error.startsWith(prefix), qPrintable(loaded.error));

    QCOMPARE(lines.lines, QStringList{"blijft"});
    QCOMPARE(lines.encoding, SpreadEncoding::Utf16LE);
}

// A user who made the list read-only to protect it keeps it so, also
// where the account could write anyway (root here, an administrator on
// Windows).
void TestSpreadListFile::readOnlyListFileIsRefused()
{
    const QByteArray old = "14.jun.24 (oud) [0] 38 20 01\r\n";
    QVERIFY(WriteBytes(listPath(), old));
    QVERIFY(
        QFile::setPermissions(listPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    SpreadLines lines;
    lines.lines = QStringList{"nieuw"};
    const FileResult saved = SaveSpreadLines(QLatin1String(ListFileName), lines);
    QVERIFY(!saved.ok);
    const QString prefix = QStringLiteral("Kan bestand \"%1\" niet aanmaken. ").arg(listPath());
    QVERIFY2(saved.error.startsWith(prefix), qPrintable(saved.error));
    QVERIFY(saved.error.size() > prefix.size());
    QCOMPARE(FileBytes(listPath()), old);
    QCOMPARE(QFileInfo(listPath()).permissions() &
                 (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QLatin1String(ListFileName)});
}

// A folder without write access takes no new file, yet a writable list in
// it is still saved, in place.
void TestSpreadListFile::unwritableFolder()
{
    if (RunInChild(AsNobody()))
        return;
    if (!testing::FolderModesDenyCreation)
        QSKIP(
            "no permission bit keeps files out of a folder here (Windows' read-only attribute "
            "does not, and Wine keeps no access rules)");
    const QString folder = dir_->filePath(QLatin1String("vergrendeld"));
    QVERIFY(QDir().mkdir(folder));
    const QString existing = folder + QLatin1String("/") + QLatin1String(ListFileName);
    const QString fresh = folder + QLatin1String("/") + QLatin1String(BackupFileName);
    const QString readOnly = folder + QLatin1String("/alleen-lezen.txt");
    const QByteArray old = "14.jun.24 (oud) [0] 38 20 01\r\n";
    QVERIFY(WriteBytes(existing, old));
    QVERIFY(WriteBytes(readOnly, old));
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther));
    QVERIFY2(!CanCreateIn(folder), "the folder must take no new file");

    SpreadLines lines;
    lines.lines = QStringList{"14.jun.24 (oud) [0] 38 20 01", "nieuw"};
    QVERIFY(SavesInPlace(existing));
    FileResult saved = SaveSpreadLines(existing, lines);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QCOMPARE(FileBytes(existing), old + "nieuw\r\n");

    QVERIFY(!SavesInPlace(fresh));
    saved = SaveSpreadLines(fresh, lines);
    QVERIFY(!saved.ok);
    QCOMPARE(saved.error,
             QStringLiteral("Kan bestand \"%1\" niet aanmaken. Toegang geweigerd.").arg(fresh));
    QVERIFY(!QFileInfo::exists(fresh));

    saved = SaveSpreadLines(readOnly, lines);
    QVERIFY(!saved.ok);
    QCOMPARE(FileBytes(readOnly), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);  // nothing new
}

// The system's reasons in Dutch, as the user meets them.
void TestSpreadListFile::reasonsAreDutch_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << "full" << true << "De schijf is vol.";
    QTest::newRow("no permission to read") << "unreadable" << false << "Toegang geweigerd.";
    QTest::newRow("folder without access") << "closed folder" << true << "Toegang geweigerd.";
    QTest::newRow("not found") << "missing folder" << true << "Het bestand of de map bestaat niet.";
    QTest::newRow("name too long") << "long name" << true << "De bestandsnaam is te lang.";
    // Windows answers that the path is not found.
    QTest::newRow("part of the path is a file")
        << "file as folder" << false
        << (testing::Posix ? "Een deel van het pad is geen map."
                           : "Het bestand of de map bestaat niet.");
    QTest::newRow("held open by another program")
        << "held open" << true << "Het bestand is in gebruik door een ander programma.";
}

void TestSpreadListFile::reasonsAreDutch()
{
    QFETCH(QString, setup);
    QFETCH(bool, saving);
    QFETCH(QString, reason);
    const bool posix = testing::Posix;
    if (!posix && setup == QLatin1String("full"))
        QSKIP("Windows has no /dev/full");
    if (!posix && setup == QLatin1String("long name"))
        QSKIP("Wine answers a name of 300 letters with \"not found\"");
    if (!testing::FileModesDenyReading && setup == QLatin1String("unreadable"))
        QSKIP("Windows' read-only attribute keeps no reader from a file");
    if (!testing::FolderModesDenyCreation && setup == QLatin1String("closed folder"))
        QSKIP("Windows' read-only attribute keeps no file out of a folder");
    if (posix && setup == QLatin1String("held open"))
        QSKIP("POSIX lets a file that another program has open be replaced");
    if (RunInChild(AsNobody()))
        return;
    QVERIFY2(!testing::RunsAsRoot(), "runs unprivileged only");

    QString path = listPath();
    std::unique_ptr<testing::FileHeldOpen> held;
    if (setup == QLatin1String("full")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    } else if (setup == QLatin1String("unreadable")) {
        QVERIFY(WriteBytes(path, "x\r\n"));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    } else if (setup == QLatin1String("closed folder")) {
        const QString folder = dir_->filePath(QLatin1String("dicht"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner));
        path = folder + QLatin1String("/lijst.txt");
    } else if (setup == QLatin1String("missing folder")) {
        path = dir_->filePath(QLatin1String("nergens/lijst.txt"));
    } else if (setup == QLatin1String("long name")) {
        path = dir_->filePath(QString(300, QLatin1Char('n')));
    } else if (setup == QLatin1String("file as folder")) {
        QVERIFY(WriteBytes(path, "x\r\n"));
        path += QLatin1String("/lijst.txt");
    } else if (setup == QLatin1String("held open")) {
        QVERIFY(WriteBytes(path, "x\r\n"));
        held = std::make_unique<testing::FileHeldOpen>(path);
        QVERIFY(held->Held());
    }

    SpreadLines lines;
    lines.lines = QStringList{"14.jun.24 (nieuw) [0] 38 20 01"};
    const FileResult result = saving ? SaveSpreadLines(path, lines) : LoadSpreadLines(path, lines);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.endsWith(QLatin1Char(' ') + reason), qPrintable(result.error));
}

// In a sticky folder that everybody may write to (/tmp), another user's
// link named like the list must not make a save replace one of this
// user's files: the kernel does not follow such links, and neither does a
// save that resolves them itself.
void TestSpreadListFile::anotherUsersLinkInASharedFolderIsNotFollowed()
{
    if (!testing::RunsAsRoot())
        QSKIP(
            "giving a link to another user needs root (Windows has no sticky shared folders, "
            "and Wine makes no symbolic links)");
    const QString shared = dir_->filePath(QLatin1String("gedeeld"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(testing::MakeSharedFolder(shared));
    const QString victim = dir_->filePath(QLatin1String("eigen.txt"));
    QVERIFY(WriteBytes(victim, "van mij\r\n"));
    const QString link = shared + QLatin1String("/") + QLatin1String(ListFileName);
    QVERIFY(testing::MakeSymbolicLink(victim, link));
    QVERIFY(testing::GiveToNobody(link));

    SpreadLines lines;
    lines.lines = QStringList{"14.jun.24 (nieuw) [0] 38 20 01"};
    QVERIFY(!SavesInPlace(link));
    const FileResult saved = SaveSpreadLines(link, lines);
    QVERIFY(!saved.ok);
    QVERIFY2(saved.error.startsWith(QStringLiteral("Kan bestand \"%1\" niet aanmaken. ").arg(link)),
             qPrintable(saved.error));
    QVERIFY2(saved.error.contains(QLatin1String("andere gebruiker")), qPrintable(saved.error));
    QCOMPARE(FileBytes(victim), QByteArray("van mij\r\n"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System |
                                    QDir::Hidden),
             QStringList{QLatin1String(ListFileName)});

    // The user's own link there, and the folder owner's, are followed.
    QVERIFY(testing::GiveToNobody(link, false));
    QVERIFY2(SaveSpreadLines(link, lines).ok, "own link");
    QCOMPARE(FileBytes(victim), QByteArray("14.jun.24 (nieuw) [0] 38 20 01\r\n"));
    QVERIFY(testing::GiveToNobody(link));
    QVERIFY(testing::GiveToNobody(shared));
    QVERIFY2(SaveSpreadLines(link, lines).ok, "the folder owner's link");
}

// A damaged file with millions of short lines would cost gigabytes as
// lines: it is refused with a reason, and so is a save past the limit.
void TestSpreadListFile::lineAndSizeLimits()
{
    // Nothing but line feeds: each byte is an empty line, which makes one line more than the
    // limit.
    QVERIFY(WriteBytes(listPath(), QByteArray(MaxListLines + 1, '\n')));
    SpreadLines lines;
    FileResult result = LoadSpreadLines(listPath(), lines);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.endsWith(QLatin1String("Het bestand heeft meer dan 1.000.000 regels.")),
             qPrintable(result.error));

    // Exactly at the limit, in CR LF and in UTF-16: read.
    QVERIFY(WriteBytes(listPath(), QByteArray("\r\n").repeated(MaxListLines)));
    QVERIFY(LoadSpreadLines(listPath(), lines).ok);
    QCOMPARE(lines.lines.size(), MaxListLines);
    QVERIFY(WriteBytes(
        listPath(), QByteArray("\xFF\xFE") + QByteArray("a\0\r\0\n\0", 6).repeated(MaxListLines)));
    QVERIFY(LoadSpreadLines(listPath(), lines).ok);
    QCOMPARE(lines.lines.size(), MaxListLines);
    QCOMPARE(lines.lines.last(), QStringLiteral("a"));
    // The breaks alone reach the limit exactly; the "z" after the last one is an unfinished line
    // that still counts, so the load fails.
    QVERIFY(WriteBytes(listPath(), QByteArray("\xFE\xFF") +
                                       QByteArray("\0\n", 2).repeated(MaxListLines) +
                                       QByteArray("\0z", 2)));
    QVERIFY(!LoadSpreadLines(listPath(), lines).ok);

    // lines still holds the full list from the last load that succeeded, because the failed one
    // left it alone. One more line puts it just over the limit.
    lines.lines.append(QStringLiteral("een te veel"));
    QCOMPARE(lines.lines.size(), MaxListLines + 1);
    result = SaveSpreadLines(listPath(), lines);
    QVERIFY(!result.ok);
    QVERIFY2(
        result.error.endsWith(QLatin1String("De lijst zou meer dan 1.000.000 regels krijgen.")),
        qPrintable(result.error));

    QFile big(listPath());
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Sets the length without writing 64 MB of data. The content is zero bytes without a line
    // break, so it is the size and not the number of lines that is refused.
    QVERIFY(big.resize(MaxListFileSize + 1));
    big.close();
    result = LoadSpreadLines(listPath(), lines);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.endsWith(QLatin1String("Het bestand is groter dan 64 MB.")),
             qPrintable(result.error));
}

void TestSpreadListFile::symbolicLinkIsWrittenThrough()
{
    QVERIFY(QDir().mkdir(dir_->filePath(QLatin1String("elders"))));
    const QString target = dir_->filePath(QLatin1String("elders/lijst.txt"));
    QVERIFY(WriteBytes(target, "oud\r\n"));
    // A relative link, as "ln -s" makes them.
    if (!testing::MakeSymbolicLink(QLatin1String("elders/lijst.txt"), listPath()))
        QSKIP("this system makes no symbolic link here (Windows without developer mode, Wine)");

    SpreadLines lines;
    QVERIFY(LoadSpreadLines(QLatin1String(ListFileName), lines).ok);
    lines.lines.append(QStringLiteral("nieuw"));
    const FileResult saved = SaveSpreadLines(QLatin1String(ListFileName), lines);
    QVERIFY2(saved.ok, qPrintable(saved.error));
    QVERIFY(QFileInfo(listPath()).isSymLink());
    QCOMPARE(FileBytes(target), QByteArray("oud\r\nnieuw\r\n"));

    // A link whose file is gone gets its file back.
    QVERIFY(QFile::remove(target));
    QVERIFY(SaveSpreadLines(QLatin1String(ListFileName), lines).ok);
    QVERIFY(QFileInfo(listPath()).isSymLink());
    QCOMPARE(FileBytes(target), QByteArray("oud\r\nnieuw\r\n"));
}

void TestSpreadListFile::symbolicLinkLoopFails()
{
    if (!testing::MakeSymbolicLink(QLatin1String(BackupFileName), listPath()))
        QSKIP("this system makes no symbolic link here (Windows without developer mode, Wine)");
    QVERIFY(testing::MakeSymbolicLink(QLatin1String(ListFileName),
                                      dir_->filePath(QLatin1String(BackupFileName))));
    SpreadLines lines;
    lines.lines = QStringList{"nieuw"};
    const FileResult saved = SaveSpreadLines(QLatin1String(ListFileName), lines);
    QVERIFY(!saved.ok);
    QVERIFY2(saved.error.contains(listPath()), qPrintable(saved.error));
    QVERIFY(QFileInfo(listPath()).isSymLink());
    QVERIFY(!LoadSpreadLines(QLatin1String(ListFileName), lines).ok);
}

// Writing a new file and renaming it over the old one must not widen or
// narrow who may read the list.
void TestSpreadListFile::replacedFileKeepsItsPermissions()
{
    if (!testing::Posix)
        QSKIP(
            "mode bits are POSIX's: on Windows the new file has the access rules its folder "
            "passes on, as a file any program saves there");
    QVERIFY(WriteBytes(listPath(), "oud\r\n"));
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(listPath(), mode));
    SpreadLines lines;
    lines.lines = QStringList{"nieuw"};
    QVERIFY(SaveSpreadLines(listPath(), lines).ok);
    QCOMPARE(FileBytes(listPath()), QByteArray("nieuw\r\n"));
    QCOMPARE(QFileInfo(listPath()).permissions() &
                 (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                  QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                  QFile::ExeOther),
             mode);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QLatin1String(ListFileName)});
}

// A file system mounted read-only (a locked stick, a share) is named as
// such, not as missing permissions of the file; as a user, for whom the
// permission check comes first.
void TestSpreadListFile::readOnlyMountSaysSo()
{
    const QString pathVariable = QStringLiteral("MORVELIN_READ_ONLY_LIST");
    if (!testing::IsChild()) {
        testing::SmallDisk disk;
        if (!disk.Mounted())
            QSKIP(qPrintable(disk.WhyNotMounted()));
        const QString path = disk.filePath(QLatin1String(ListFileName));
        QVERIFY(WriteBytes(path, "oud\r\n"));
        QVERIFY(testing::GiveToNobody(path));
        QVERIFY(testing::GiveToNobody(disk.path()));
        QVERIFY(disk.MakeReadOnly());
        SpreadLines lines;
        lines.lines = QStringList{"nieuw"};
        const FileResult asRoot = SaveSpreadLines(path, lines);
        QVERIFY2(asRoot.error.endsWith(QLatin1String(" Het bestandssysteem is alleen-lezen.")),
                 qPrintable(asRoot.error));
        qputenv(qPrintable(pathVariable), QFile::encodeName(path));
        RunInChild(AsNobody());
        return;
    }
    const QString path = qEnvironmentVariable(qPrintable(pathVariable));
    SpreadLines lines;
    lines.lines = QStringList{"nieuw"};
    const FileResult result = SaveSpreadLines(path, lines);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.endsWith(QLatin1String(" Het bestandssysteem is alleen-lezen.")),
             qPrintable(result.error));
    QCOMPARE(FileBytes(path), QByteArray("oud\r\n"));
}

// A copy killed between making its new file and renaming it leaves the new
// file beside the list; the next save removes it. Only that name, and only
// the user's own file.
void TestSpreadListFile::leftoversOfAKilledSaveAreRemoved()
{
    const QString list = QLatin1String(ListFileName);
    const QStringList names = {list + ".Ab12Cd", list + ".Zz99Yy", list + ".kort",
                               QStringLiteral("MorvelinLijst.bak.Ab12Cd"),
                               QStringLiteral("Ander.txt.Ab12Cd")};
    for (const QString& name : names)
        QVERIFY(WriteBytes(dir_->filePath(name), "half\r\n"));
    const bool root = testing::RunsAsRoot();
    if (root)  // another user's file of the name stays
        QVERIFY(testing::GiveToUser(dir_->filePath(names[1]), 40123));
    // A link of the name stays too (Wine makes none).
    const bool linked = testing::MakeSymbolicLink(
        dir_->filePath(QStringLiteral("Ander.txt.Ab12Cd")), dir_->filePath(list + ".Link00"));
    QVERIFY(linked || !testing::Posix);
    SpreadLines lines;
    lines.lines = QStringList{"nieuw"};
    QVERIFY(SaveSpreadLines(list, lines).ok);
    QStringList expected = {QLatin1String(ListFileName), list + ".kort",
                            QStringLiteral("MorvelinLijst.bak.Ab12Cd"),
                            QStringLiteral("Ander.txt.Ab12Cd")};
    if (linked)
        expected.append(list + ".Link00");
    if (root)
        expected.append(names[1]);
    expected.sort();
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             expected);
}

// A file left by an in-place write that was cut off: the old content, a
// stretch of zeros, the new content and the record naming them. It reads
// as the old content until the record says the new one is whole, and as
// the new one after; a record that does not check is only text.
void TestSpreadListFile::interruptedInPlaceWriteReadsWhole_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("lines");
    const QStringList old = {"14.jun.24 (oud) [0] 38 20 01", "14.jun.24 (ook oud) [1] 01 02 03"};
    const QStringList fresh = {"14.jun.24 (nieuw) [0] 38 20 01"};
    QTest::newRow("new content not yet whole") << "writing" << old;
    QTest::newRow("new content whole") << "done" << fresh;
    QTest::newRow("new content whole, partly copied to the front") << "copying" << fresh;
    QTest::newRow("a record with a wrong check is text") << "wrong check" << old;
}

void TestSpreadListFile::interruptedInPlaceWriteReadsWhole()
{
    QFETCH(QString, state);
    QFETCH(QStringList, lines);
    const QByteArray oldBytes =
        "14.jun.24 (oud) [0] 38 20 01\r\n14.jun.24 (ook oud) [1] 01 02 03\r\n";
    const QByteArray newBytes = "14.jun.24 (nieuw) [0] 38 20 01\r\n";
    UnfinishedWrite write;
    write.oldLength = oldBytes.size();
    write.newLength = newBytes.size();
    write.newAt = NewContentOffset(write.oldLength, write.newLength);
    write.newCheck = ContentCheck(newBytes.constData(), newBytes.size());
    write.done = state != QLatin1String("writing");
    const qint64 recordAt = RecordOffset(write.newAt, write.newLength);
    QByteArray file = oldBytes;
    file.resize(recordAt, '\0');
    if (state != QLatin1String("writing"))
        file.replace(write.newAt, newBytes.size(), newBytes);
    if (state == QLatin1String("copying"))
        file.replace(0, 10, newBytes.first(10));
    QByteArray record = UnfinishedRecord(write);
    if (state == QLatin1String("wrong check")) {
        file = oldBytes;
        record[record.size() - 3] = record[record.size() - 3] == 'a' ? 'b' : 'a';
        record = QByteArray("\r\n") + record.mid(2);
    }
    file += record;
    QVERIFY(WriteBytes(listPath(), file));
    SpreadLines read;
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    if (state == QLatin1String("wrong check")) {
        // The old lines, then the record as a line of text.
        QCOMPARE(read.lines.mid(0, 2), lines);
        QCOMPARE(read.lines.size(), qsizetype(4));
    } else {
        QCOMPARE(read.lines, lines);
    }
}

// On a Windows system whose ANSI code page is not 1252, a list without a
// mark is in that code page, as every program there writes it; what the
// code page cannot hold is saved as UTF-8 with a mark. (CTest runs this
// once more under Wine with a Polish locale: code page 1250.)
void TestSpreadListFile::systemAnsiCodePage()
{
    if (qEnvironmentVariableIsSet("MORVELIN_EXPECT_OTHER_CODE_PAGE"))
        QVERIFY(!platform::AnsiCodePageIsWindows1252());
    else if (platform::AnsiCodePageIsWindows1252())
        QSKIP("the system's ANSI code page is Windows-1252, which the cases above test");

    // Byte by byte as the system reads it (Qt's local 8-bit is the ANSI
    // code page on Windows).
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QByteArray bytes = QByteArray("a") + char(byte) + "\r\n";
        const SpreadLines read = DecodeSpreadBytes(bytes);
        QCOMPARE(read.encoding, SpreadEncoding::Ansi);
        QCOMPARE(read.lines, QStringList{QString::fromLocal8Bit(bytes.chopped(2))});
    }

    const QString polish = QString::fromUtf8("14.jun.24 (Zażółć gęślą jaźń) [0] 38 20 01");
    SpreadLines lines;
    lines.lines = QStringList{polish};
    lines.encoding = SpreadEncoding::Ansi;
    const bool fits = QString::fromLocal8Bit(polish.toLocal8Bit()) == polish;
    QVERIFY(SaveSpreadLines(listPath(), lines).ok);
    SpreadLines read;
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    QCOMPARE(read.lines, QStringList{polish});
    if (fits) {
        QCOMPARE(read.encoding, SpreadEncoding::Ansi);
        QCOMPARE(FileBytes(listPath()), polish.toLocal8Bit() + "\r\n");
    }

    // No code page holds a snowman: kept, as UTF-8 with a mark.
    lines.lines.append(QString::fromUtf8("02.okt.24 (☃) [1] 05 13 52"));
    QVERIFY(SaveSpreadLines(listPath(), lines).ok);
    QCOMPARE(lines.encoding, SpreadEncoding::Utf8Bom);
    QVERIFY(LoadSpreadLines(listPath(), read).ok);
    QCOMPARE(read.lines, lines.lines);
}

QTEST_APPLESS_MAIN(TestSpreadListFile)
#include "test_spread_list_file.moc"
