// A long list is read without spare room: its bytes take the file's size,
// its lines the number of lines, while both are held at once. (Grown as
// they come, each would take up to twice that.)

#include "WorkingDirectory.h"
#include "saved/ReadWholeFile.h"
#include "saved/SpreadListFile.h"

#include <QFile>
#include <QTest>

namespace {

// Just over a power of two of a list's 24-byte entries: a list grown line
// by line has room for nearly twice as many.
constexpr int LineCount = 11000;

QByteArray ListBytes(const char* lineBreak)
{
    QByteArray bytes;
    for (int i = 0; i < LineCount; ++i)
        bytes +=
            QByteArray("14.06.24 (Regel ") + QByteArray::number(i) + ") [0] 38 20 01" + lineBreak;
    return bytes;
}

bool WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class ListReadingRoomTest : public QObject {
    Q_OBJECT
private slots:
    void theBytesTakeTheFilesSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("from");
        QTest::newRow("a long file") << ListBytes("\r\n") << 0;
        QTest::newRow("from a position") << ListBytes("\n") << 1000;
        QTest::newRow("an empty file") << QByteArray() << 0;
    }
    void theBytesTakeTheFilesSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, from);
        testing::WorkingDirectory folder;
        QVERIFY(WriteFile(QStringLiteral("bytes"), bytes));
        QFile file(QStringLiteral("bytes"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.seek(from));
        const QByteArray read = saved::ReadWholeFile(file);
        QCOMPARE(file.error(), QFileDevice::NoError);
        QCOMPARE(read, bytes.mid(from));
        QVERIFY2(read.capacity() <= read.size() + 1,
                 qPrintable(QStringLiteral("room for %1 bytes, %2 read")
                                .arg(read.capacity())
                                .arg(read.size())));
    }

    void theLinesTakeTheirCount_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252, CR LF") << ListBytes("\r\n");
        QTest::newRow("UTF-8, LF") << QByteArray("\xEF\xBB\xBF") + ListBytes("\n");
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE") +
                                       QByteArray(reinterpret_cast<const char*>(
                                                      QString::fromLatin1(ListBytes("\r")).utf16()),
                                                  ListBytes("\r").size() * 2);
    }
    void theLinesTakeTheirCount()
    {
        QFETCH(QByteArray, bytes);
        testing::WorkingDirectory folder;
        const QString path = QString::fromLatin1(saved::ListFileName);
        QVERIFY(WriteFile(path, bytes));
        saved::SpreadLines lines;
        QVERIFY(saved::LoadSpreadLines(path, lines));
        QCOMPARE(lines.lines.size(), LineCount);
        QCOMPARE(lines.lines.last(),
                 QStringLiteral("14.06.24 (Regel %1) [0] 38 20 01").arg(LineCount - 1));
        QVERIFY2(lines.lines.capacity() <= LineCount + LineCount / 16,
                 qPrintable(QStringLiteral("room for %1 lines").arg(lines.lines.capacity())));
    }
};

QTEST_GUILESS_MAIN(ListReadingRoomTest)
#include "test_list_reading_room.moc"
