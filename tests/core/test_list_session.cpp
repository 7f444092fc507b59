// The list session as the list window uses it, on real files, with other
// processes (copies of the program, an editor) writing the list between the
// session's reading and its change: every change reaches exactly the lines
// the user saw, or none, and no line is lost or doubled.
//
// The test program runs itself as the other process: MORVELIN_SESSION_ROLE
// tells the child what to do.

#include "WorkingDirectory.h"
#include "journal/EntryCache.h"
#include "saved/ListSession.h"
#include "saved/SeenLines.h"
#include "saved/SharedSpreadList.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <ctime>

using namespace testing;
using saved::ListSession;
using saved::SharedSpreadList;
using saved::SpreadLines;

namespace {

const char RoleVariable[] = "MORVELIN_SESSION_ROLE";
const QString List = QStringLiteral("MorvelinLijst.txt");
const QString Backup = QStringLiteral("MorvelinLijst.bak");

QString Line(const QString& comment)
{
    return QStringLiteral("14.jun.24 (%1) [0] 38 20 01").arg(comment);
}

void Write(const QString& name, const QStringList& lines)
{
    SpreadLines file{lines, saved::SpreadEncoding::Ansi};
    QVERIFY(saved::SaveSpreadLines(name, file));
}

QStringList Read(const QString& name)
{
    SpreadLines file;
    if (!QFile::exists(name) || !saved::LoadSpreadLines(name, file))
        return {QStringLiteral("<missing>")};
    return file.lines;
}

// --- the other process -----------------------------------------------------

// Another copy of the program: it saves a line, removes the line at a row
// of the list as it reads it, edits one, or restores the backup.
int OtherCopy(const QStringList& args)
{
    SharedSpreadList shared;
    SpreadLines now;
    if (QFile::exists(List) && !saved::LoadSpreadLines(List, now))
        return 3;
    saved::ListChange change;
    const QString what = args.value(0);
    if (what == QLatin1String("save"))
        change = shared.Append(args.value(1));
    else if (what == QLatin1String("remove"))
        change = shared.RemoveLines(now, {args.value(1).toLongLong()});
    else if (what == QLatin1String("edit"))
        change = shared.ReplaceLine(now, args.value(1).toLongLong(), args.value(2));
    else if (what == QLatin1String("restore"))
        change = shared.Restore(now);
    else
        return 2;
    return change.result && !change.changedMeanwhile ? 0 : 1;
}

qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// An editor saving in place: it cuts the list to nothing, says so, and
// writes its lines a moment later.
int InPlaceEditor(const QStringList& args)
{
    QFile file(List);
    if (!file.open(QIODevice::ReadWrite))
        return 3;
    const QByteArray bytes = file.readAll();
    file.resize(0);
    file.seek(0);
    std::printf("cut\n");
    std::fflush(stdout);
    QThread::msleep(args.value(0).toULong());
    file.write(bytes);
    file.close();
    std::printf("written %lld\n", MonotonicNs());
    std::fflush(stdout);
    return 0;
}

int RunRole(const QStringList& args)
{
    if (args.value(0) == QLatin1String("editor"))
        return InPlaceEditor(args.mid(1));
    return OtherCopy(args);
}

QProcess* StartChild(const QStringList& args, QObject* parent)
{
    auto* child = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(RoleVariable), args.join(QChar(0x1f)));
    child->setProcessEnvironment(env);
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

// Runs another copy to its end; false when it failed.
bool RunOtherCopy(const QStringList& args)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(RoleVariable), args.join(QChar(0x1f)));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    return child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

// --- the model of the lines the user saw --------------------------------------

// A line as the model knows it: its text and who it is. Equal texts are
// different lines.
struct ModelLine {
    QString text;
    int id;
};

QStringList Texts(const std::vector<ModelLine>& lines)
{
    QStringList texts;
    for (const ModelLine& line : lines)
        texts << line.text;
    return texts;
}

}  // namespace

class ListSessionTest : public QObject {
    Q_OBJECT

private slots:
    // --- equal lines --------------------------------------------------------

    // The user saw `seen` and acts on `rows`; meanwhile another copy made
    // `now` of it. Each row is found where that very line is, or not at all
    // (-1) when no one can tell which of equal lines it was.
    void twinLines_data()
    {
        using Rows = QList<qsizetype>;
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QStringList>("now");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Rows>("found");
        const QStringList axxb = {"a", "x", "x", "b"};
        QTest::newRow("twins untouched, a line added after them")
            << axxb << QStringList{"a", "x", "x", "b", "n"} << Rows{1, 2} << Rows{1, 2};
        QTest::newRow("twins untouched, a line before them removed")
            << axxb << QStringList{"x", "x", "b"} << Rows{1, 2} << Rows{0, 1};
        QTest::newRow("twins untouched, a line between them removed")
            << QStringList{"x", "m", "x"} << QStringList{"x", "x"} << Rows{0, 2} << Rows{0, 1};
        QTest::newRow("the first twin removed by another copy")
            << axxb << QStringList{"a", "x", "b"} << Rows{1, 2, 3} << Rows{-1, -1, 2};
        QTest::newRow("the last twin removed by another copy")
            << axxb << QStringList{"a", "x", "b"} << Rows{2} << Rows{-1};
        QTest::newRow("both twins removed")
            << axxb << QStringList{"a", "b"} << Rows{1, 2} << Rows{-1, -1};
        QTest::newRow("a third twin saved meanwhile")
            << axxb << QStringList{"a", "x", "x", "b", "x"} << Rows{1, 2} << Rows{-1, -1};
        QTest::newRow("a twin edited into another text")
            << axxb << QStringList{"a", "y", "x", "b"} << Rows{1, 2} << Rows{-1, -1};
        QTest::newRow("a twin made by an edit")
            << QStringList{"x", "y"} << QStringList{"x", "x"} << Rows{0} << Rows{-1};
        QTest::newRow("three twins, other lines moving around them")
            << QStringList{"x", "a", "x", "b", "x"} << QStringList{"x", "x", "c", "x"}
            << Rows{0, 2, 4} << Rows{0, 1, 3};
        QTest::newRow("twins only")
            << QStringList{"x", "x"} << QStringList{"x"} << Rows{0, 1} << Rows{-1, -1};
        QTest::newRow("the file emptied")
            << QStringList{"x", "x"} << QStringList{} << Rows{0, 1} << Rows{-1, -1};
    }
    void twinLines()
    {
        QFETCH(QStringList, seen);
        QFETCH(QStringList, now);
        QFETCH(QList<qsizetype>, rows);
        QFETCH(QList<qsizetype>, found);
        const std::vector<qsizetype> result =
            saved::FindSeenRows(seen, now, std::vector<qsizetype>(rows.cbegin(), rows.cend()));
        QCOMPARE(QList<qsizetype>(result.cbegin(), result.cend()), found);
    }

    // The same through the session and a real other copy: "Wis Selectie" of
    // a twin that the other copy removed meanwhile leaves the kept twin.
    void removingATwinAnotherCopyRemovedKeepsTheOther()
    {
        WorkingDirectory work;
        const QStringList lines = {Line("a"), Line("x"), Line("x"), Line("b")};
        Write(List, lines);
        SharedSpreadList shared;
        ListSession session(shared);
        QVERIFY(session.Open().done);
        session.Select({1}, 1);

        QVERIFY(RunOtherCopy({"remove", "1"}));
        const saved::SessionReply reply = session.Remove(session.AskRemoveSelection());

        QVERIFY(!reply.done);
        QVERIFY(reply.information.contains(QStringLiteral("intussen")));
        QCOMPARE(Read(List), (QStringList{Line("a"), Line("x"), Line("b")}));
        // The session shows the list as it now is, and a second try reaches
        // the line that stayed.
        QCOMPARE(session.ShownLines(), Read(List));
        session.Select({1}, 1);
        QVERIFY(session.Remove(session.AskRemoveSelection()).done);
        QCOMPARE(Read(List), (QStringList{Line("a"), Line("b")}));
    }

    // Random lists of few texts (so twins abound), changed by another copy
    // (lines removed, edited, saved), against the model: each line the user
    // acts on is found as that very line or not at all, and a line none of
    // whose twins was touched is always found.
    void findingAgreesWithTheModelOfTheLinesSeen()
    {
        QRandomGenerator random(20270103);
        const QStringList texts = {"x", "y", "z"};
        int nextId = 0;
        int foundLines = 0;
        for (int round = 0; round < 20000; ++round) {
            std::vector<ModelLine> seen;
            const int size = int(random.bounded(7));
            for (int i = 0; i < size; ++i)
                seen.push_back({texts[int(random.bounded(3))], nextId++});
            std::vector<ModelLine> now = seen;
            QSet<QString> touched;  // texts of which a line went or came
            const int changes = int(random.bounded(3));
            for (int c = 0; c < changes; ++c) {
                const int kind = int(random.bounded(3));
                if (kind == 0 && !now.empty()) {  // removed
                    const auto at = now.begin() + random.bounded(int(now.size()));
                    touched << at->text;
                    now.erase(at);
                } else if (kind == 1 && !now.empty()) {  // edited
                    ModelLine& line = now[random.bounded(int(now.size()))];
                    touched << line.text;
                    line.text = QStringLiteral("e%1").arg(nextId);
                    line.id = nextId++;
                } else {  // saved: at the end, its text maybe a twin
                    const QString text = texts[int(random.bounded(3))];
                    touched << text;
                    now.push_back({text, nextId++});
                }
            }
            std::vector<qsizetype> rows;
            for (qsizetype r = 0; r < qsizetype(seen.size()); ++r)
                rows.push_back(r);
            const std::vector<qsizetype> found = saved::FindSeenRows(Texts(seen), Texts(now), rows);
            for (size_t r = 0; r < seen.size(); ++r) {
                const QString context =
                    QStringLiteral("round %1: seen %2, now %3, row %4")
                        .arg(round)
                        .arg(Texts(seen).join(QLatin1Char(',')), Texts(now).join(QLatin1Char(',')))
                        .arg(r);
                if (found[r] >= 0) {
                    // A removal followed by a save of an equal line cannot be
                    // told from the line staying: the model allows it.
                    const bool sameLine = now[size_t(found[r])].id == seen[r].id;
                    QVERIFY2(sameLine || touched.contains(seen[r].text), qPrintable(context));
                    QVERIFY2(now[size_t(found[r])].text == seen[r].text, qPrintable(context));
                    ++foundLines;
                } else {
                    QVERIFY2(touched.contains(seen[r].text), qPrintable(context));
                }
            }
            // No line is reached twice.
            std::vector<qsizetype> reached;
            for (qsizetype f : found)
                if (f >= 0)
                    reached.push_back(f);
            std::sort(reached.begin(), reached.end());
            QVERIFY(std::adjacent_find(reached.begin(), reached.end()) == reached.end());
        }
        QVERIFY(foundLines > 10000);
    }

    // A twin removed and an equal one saved in the same moment is the one
    // case the texts cannot tell; everywhere else the model is strict: the
    // line found is the very line seen.
    void findingIsExactWhereNoTwinWasBothRemovedAndSaved()
    {
        QRandomGenerator random(31);
        int nextId = 0;
        for (int round = 0; round < 20000; ++round) {
            std::vector<ModelLine> seen;
            const int size = int(random.bounded(7));
            for (int i = 0; i < size; ++i)
                seen.push_back({QString(QChar(u'x' + random.bounded(3))), nextId++});
            std::vector<ModelLine> now = seen;
            // Removals and edits only, or saves only.
            const bool saves = random.bounded(2) == 0;
            for (int c = int(random.bounded(3)); c > 0; --c) {
                if (saves) {
                    now.push_back({QString(QChar(u'x' + random.bounded(3))), nextId++});
                } else if (!now.empty()) {
                    const auto at = now.begin() + random.bounded(int(now.size()));
                    if (random.bounded(2) == 0)
                        now.erase(at);
                    else
                        *at = {QStringLiteral("e%1").arg(nextId), nextId++};
                }
            }
            std::vector<qsizetype> rows;
            for (qsizetype r = 0; r < qsizetype(seen.size()); ++r)
                rows.push_back(r);
            const std::vector<qsizetype> found = saved::FindSeenRows(Texts(seen), Texts(now), rows);
            for (size_t r = 0; r < seen.size(); ++r)
                if (found[r] >= 0)
                    QVERIFY2(now[size_t(found[r])].id == seen[r].id,
                             qPrintable(QStringLiteral("seen %1, now %2, row %3")
                                            .arg(Texts(seen).join(QLatin1Char(',')),
                                                 Texts(now).join(QLatin1Char(',')))
                                            .arg(r)));
        }
    }

    // The whole way, on a real file: the session shows a random list of
    // few texts, the user selects some lines, another copy removes, edits
    // or saves lines, and "Wis Selectie" then either removes exactly the
    // lines the user selected or, when one of them went, changed or can no
    // longer be told from its twin, writes nothing.
    void wisSelectieAgreesWithTheModelOnTheFile()
    {
        WorkingDirectory work;
        QRandomGenerator random(4242);
        int nextId = 0;
        int removed = 0, refused = 0;
        for (int round = 0; round < 150; ++round) {
            std::vector<ModelLine> file;
            for (int i = int(random.bounded(1, 7)); i > 0; --i)
                file.push_back({Line(QStringList{"x", "y"}[random.bounded(2)]), nextId++});
            Write(List, Texts(file));
            SharedSpreadList mine, other;
            ListSession session(mine);
            QVERIFY(session.Open().done);
            std::vector<qsizetype> rows;
            for (qsizetype r = 0; r < qsizetype(file.size()); ++r)
                if (random.bounded(2) == 0)
                    rows.push_back(r);
            if (rows.empty())
                rows.push_back(0);
            std::vector<int> selectedIds;
            QSet<QString> selectedTexts;
            for (const qsizetype r : rows) {
                selectedIds.push_back(file[size_t(r)].id);
                selectedTexts << file[size_t(r)].text;
            }
            session.Select(rows, rows.back());
            const saved::AskedChange asked = session.AskRemoveSelection();

            // The other copy, on the file as it is; a twin saved only in a
            // round where nothing of that text went (see SeenLines.h).
            bool touched = false;
            const bool twinSave = random.bounded(4) == 0;
            for (int c = int(random.bounded(3)); c > 0; --c) {
                SpreadLines now{Texts(file), saved::SpreadEncoding::Ansi};
                const int kind = twinSave ? 2 : int(random.bounded(3));
                if (kind < 2 && !file.empty()) {
                    // Half the time one of the lines the user selected.
                    auto r = qsizetype(random.bounded(int(file.size())));
                    for (qsizetype i = 0; i < qsizetype(file.size()) && random.bounded(2); ++i)
                        if (std::find(selectedIds.cbegin(), selectedIds.cend(),
                                      file[size_t(i)].id) != selectedIds.cend())
                            r = i;
                    touched |= selectedTexts.contains(file[size_t(r)].text);
                    if (kind == 0) {
                        QVERIFY(other.RemoveLines(now, {r}).listWritten);
                        file.erase(file.begin() + r);
                    } else {
                        const QString edited = Line(qPrintable(QStringLiteral("e%1").arg(nextId)));
                        QVERIFY(other.ReplaceLine(now, r, edited).listWritten);
                        file[size_t(r)] = {edited, nextId++};
                    }
                } else {
                    const QString text = twinSave
                                             ? Line(QStringList{"x", "y", "z"}[random.bounded(3)])
                                             : Line(qPrintable(QStringLiteral("n%1").arg(nextId)));
                    touched |= selectedTexts.contains(text);
                    QVERIFY(other.Append(text).listWritten);
                    file.push_back({text, nextId++});
                }
            }

            const saved::SessionReply reply = session.Remove(asked);
            const QString context = QStringLiteral("round %1").arg(round);
            if (reply.done) {
                ++removed;
                std::vector<ModelLine> expected;
                for (const ModelLine& line : file)
                    if (std::find(selectedIds.cbegin(), selectedIds.cend(), line.id) ==
                        selectedIds.cend())
                        expected.push_back(line);
                QVERIFY2(expected.size() + selectedIds.size() == file.size(), qPrintable(context));
                QVERIFY2(Read(List) == Texts(expected), qPrintable(context));
            } else {
                ++refused;
                QVERIFY2(touched, qPrintable(context));  // refused only for a reason
                QVERIFY2(Read(List) == Texts(file), qPrintable(context));
            }
            QCOMPARE(session.ShownLines(), Read(List));
        }
        QVERIFY(removed > 50);
        QVERIFY(refused > 5);
    }

    // --- every change with another copy writing before it --------------------

    // The user saw three lines and acts; another copy saved a line after the
    // session read the list. The other copy's line is there exactly once,
    // and the change reached the lines the user meant.
    void eachChangeKeepsTheLineAnotherCopySaved_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("after");
        const QString other = Line("van een andere kopie");
        QTest::newRow("Wis Selectie") << "remove" << QStringList{Line("een"), Line("drie"), other};
        QTest::newRow("Wis Lijst") << "clear" << QStringList{other};
        QTest::newRow("Bewerk Opm.")
            << "edit" << QStringList{Line("een"), Line("nieuw"), Line("drie"), other};
        QTest::newRow("save") << "save"
                              << QStringList{Line("een"), Line("twee"), Line("drie"), other,
                                             Line("bewaard")};
    }
    void eachChangeKeepsTheLineAnotherCopySaved()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, after);
        WorkingDirectory work;
        Write(List, {Line("een"), Line("twee"), Line("drie")});
        SharedSpreadList shared;
        ListSession session(shared);
        QVERIFY(session.Open().done);
        session.Select({1}, 1);

        QVERIFY(RunOtherCopy({"save", Line("van een andere kopie")}));
        if (change == QLatin1String("remove")) {
            QVERIFY(session.Remove(session.AskRemoveSelection()).done);
        } else if (change == QLatin1String("clear")) {
            QVERIFY(session.Remove(session.AskRemoveShown()).done);
        } else if (change == QLatin1String("edit")) {
            saved::AskedChange edit;
            QVERIFY(session.BeginEdit(edit).done);
            QVERIFY(session.FinishEdit(edit, QStringLiteral("nieuw")).done);
        } else {
            QVERIFY(session.Save(Line("bewaard")).listWritten);
        }
        QCOMPARE(Read(List), after);
        QCOMPARE(session.ShownLines(), after);
    }

    // "Herstel" right after another copy saved, before the session followed
    // the file: that copy wrote its line into the backup as well, and it
    // comes back once, not twice.
    void herstelBringsALineAnotherCopySavedBackOnce_data()
    {
        QTest::addColumn<bool>("ownChangeFirst");
        QTest::addColumn<QStringList>("restored");
        const QString other = Line("van een andere kopie");
        // The save wrote the backup last: "Herstel" goes back to it.
        QTest::newRow("after a change of this copy")
            << true << QStringList{Line("een"), Line("drie"), other};
        QTest::newRow("after a save of the other copy only")
            << false << QStringList{Line("een"), Line("twee"), Line("drie"), other};
    }
    void herstelBringsALineAnotherCopySavedBackOnce()
    {
        QFETCH(bool, ownChangeFirst);
        QFETCH(QStringList, restored);
        WorkingDirectory work;
        const QStringList three = {Line("een"), Line("twee"), Line("drie")};
        Write(List, three);
        SharedSpreadList shared;
        ListSession session(shared);
        QVERIFY(session.Open().done);
        if (ownChangeFirst) {
            session.Select({1}, 1);
            QVERIFY(session.Remove(session.AskRemoveSelection()).done);
        }
        const QString other = Line("van een andere kopie");
        QVERIFY(RunOtherCopy({"save", other}));

        QVERIFY(session.Restore().done);
        QCOMPARE(Read(List), restored);
        QCOMPARE(session.ShownLines(), Read(List));
    }

    // The other copy pressed "Herstel" on the backup this copy wrote: the
    // line it brought back is not brought back a second time.
    void herstelAfterAnotherCopysHerstelDoublesNothing()
    {
        WorkingDirectory work;
        const QStringList three = {Line("een"), Line("twee"), Line("drie")};
        Write(List, three);
        SharedSpreadList shared;
        ListSession session(shared);
        QVERIFY(session.Open().done);
        session.Select({1}, 1);
        QVERIFY(session.Remove(session.AskRemoveSelection()).done);

        QVERIFY(RunOtherCopy({"restore"}));
        QCOMPARE(Read(List), three);
        QVERIFY(session.Restore().done);
        QCOMPARE(Read(List), three);
    }

    // Another copy removed a line above the one selected: following the
    // file, the selection and the current line stay on their line, and the
    // search shows what of the file still matches.
    void followingKeepsTheSelectionOnItsLine()
    {
        WorkingDirectory work;
        Write(List, {Line("een"), Line("twee"), Line("drie"), Line("twee")});
        SharedSpreadList shared;
        ListSession session(shared);
        QVERIFY(session.Open().done);
        session.Select({2}, 2);
        QVERIFY(!session.Follow().shownChanged);  // nothing changed

        QVERIFY(RunOtherCopy({"remove", "0"}));
        QVERIFY(RunOtherCopy({"save", Line("vier")}));
        QVERIFY(session.Follow().shownChanged);
        QCOMPARE(session.ShownLines(),
                 (QStringList{Line("twee"), Line("drie"), Line("twee"), Line("vier")}));
        QCOMPARE(session.selectedLines(), (std::vector<qsizetype>{1}));
        QCOMPARE(session.currentLine(), qsizetype(1));
        session.SetQuery(journal::MakeFindQuery(QStringLiteral("twee")));
        QCOMPARE(session.shownCount(), qsizetype(2));
        QVERIFY(session.selectedLines().empty());  // "drie" is not on show
    }

    // --- an editor saving in place ---------------------------------------------

    // An editor cuts the list to nothing and writes it again a moment later;
    // a save right after the cut waits for the editor's lines instead of
    // writing its one line over the list.
    void aSaveDuringAnEditorsInPlaceSaveKeepsEveryLine()
    {
        WorkingDirectory work;
        QStringList lines;
        for (int i = 0; i < 5000; ++i)
            lines << Line(QStringLiteral("regel %1").arg(i));
        SharedSpreadList shared;
        ListSession session(shared);
        // The save must begin between the cut and the writing; a busy
        // machine may start it late, and then it is tried again.
        bool overlapped = false;
        for (int attempt = 0; attempt < 10 && !overlapped; ++attempt) {
            Write(List, lines);
            session.Open();
            session.Close();  // the window closed: only the file's stamp is known
            QObject owner;
            QProcess* editor = StartChild({"editor", "10"}, &owner);
            QVERIFY(editor->waitForReadyRead(10000));
            QCOMPARE(editor->readLine().trimmed(), QByteArray("cut"));
            const qint64 saveBegan = MonotonicNs();
            const saved::ListChange change = session.Save(Line("bewaard"));
            QVERIFY(editor->waitForFinished(10000));
            const QList<QByteArray> written = editor->readAll().trimmed().split(' ');
            QCOMPARE(written.value(0), QByteArray("written"));
            overlapped = written.value(1).toLongLong() > saveBegan;

            QVERIFY(change.listWritten);
            QCOMPARE(Read(List), lines + QStringList{Line("bewaard")});
        }
        QVERIFY(overlapped);
    }

    // A list another copy really made shorter is taken as it is.
    void aSaveAfterAnotherCopyClearedTheListTakesTheShortList()
    {
        WorkingDirectory work;
        Write(List, {Line("een"), Line("twee")});
        SharedSpreadList shared;
        ListSession session(shared);
        QVERIFY(session.Open().done);
        QVERIFY(RunOtherCopy({"remove", "0"}));
        QVERIFY(session.Save(Line("bewaard")).listWritten);
        QCOMPARE(Read(List), (QStringList{Line("twee"), Line("bewaard")}));
    }

    // --- the search entries --------------------------------------------------------

    // The kept entries find and count what each line's own reading does,
    // also after the lines changed and were followed.
    void searchEntriesAgreeWithEachLinesReading()
    {
        QRandomGenerator random(7);
        const QStringList comments = {
            "Eénmaal verhuizen?",       "Nieuwe baan", "...",           "Ideeën",
            "harten vrouw in de zomer", "Werk",        "zonder haakjes"};
        const auto makeLines = [&](int count) {
            QStringList lines;
            for (int i = 0; i < count; ++i) {
                const int kind = int(random.bounded(10));
                if (kind == 0) {
                    lines << QStringLiteral("met de hand %1").arg(i);
                    continue;
                }
                lines << QStringLiteral("%1.%2.2%3 (%4) [%5] %6 %7 %8")
                             .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'))
                             .arg(QStringList{"jan", "mrt", "jun", "dec", "xyz"}[random.bounded(5)])
                             .arg(random.bounded(10))
                             .arg(comments[random.bounded(comments.size())])
                             .arg(random.bounded(5))
                             .arg(random.bounded(54), 2, 10, QLatin1Char('0'))
                             .arg(1 + random.bounded(52), 2, 10, QLatin1Char('0'))
                             .arg(1 + random.bounded(52), 2, 10, QLatin1Char('0'));
            }
            return lines;
        };
        const QDate today(2024, 6, 15);
        const std::vector<journal::FindQuery> queries = {
            journal::MakeFindQuery(QStringLiteral("verhuizen")),
            journal::MakeFindQuery(QStringLiteral("EENMAAL")),
            journal::MakeFindQuery(QStringLiteral("ideeen baan")),
            journal::MakeFindQuery(QStringLiteral("harten vrouw")),
            journal::MakeFindQuery(QStringLiteral("schoppen")),
            journal::MakeFindQuery(QStringLiteral("hand")),
            journal::MakeFindQuery(QStringLiteral("jun.24")),
            journal::MakeFindQuery(QString(), 1),
            journal::MakeFindQuery(QStringLiteral("werk"), 3, journal::Period::ThisYear, today),
            journal::MakeFindQuery(QString(), journal::AllDecks, journal::Period::ThisMonth, today),
        };
        journal::EntryCache cache;
        QStringList lines = makeLines(3000);
        int nonEmpty = 0;
        for (int round = 0; round < 3; ++round) {
            const std::vector<journal::ReadingEntry> entries = journal::ReadEntries(lines);
            for (size_t q = 0; q < queries.size(); ++q) {
                journal::Rows expected;
                for (qsizetype i = 0; i < lines.size(); ++i)
                    if (journal::Matches(entries[size_t(i)], queries[q]))
                        expected.push_back(quint32(i));
                QVERIFY2(cache.Matching(lines, queries[q]) == expected,
                         qPrintable(QStringLiteral("round %1, query %2").arg(round).arg(q)));
                nonEmpty += !expected.empty();
            }
            std::vector<const journal::ReadingEntry*> all;
            for (const journal::ReadingEntry& entry : entries)
                all.push_back(&entry);
            const journal::StatisticsPerDeck counted = cache.Count(lines, nullptr);
            const journal::StatisticsPerDeck expected = journal::CountCardsOfEveryDeck(all);
            for (size_t d = 0; d < counted.size(); ++d)
                QVERIFY(counted[d] == expected[d]);
            // Another program changes lines in the middle and at the ends.
            QStringList now = lines;
            now.remove(100, 50);
            now = now.mid(0, 1000) + makeLines(40) + now.mid(1000);
            now[2000] = QStringLiteral("bewerkt, verhuizen");
            now += makeLines(20);
            cache.Follow(lines, now);
            lines = now;
            cache.SetLine(5, QStringLiteral("02.jan.24 (Eénmaal) [1] 10 20 30"));
            lines[5] = QStringLiteral("02.jan.24 (Eénmaal) [1] 10 20 30");
        }
        QVERIFY(nonEmpty >= 25);
    }

    // --- what is on show ----------------------------------------------------------

    // The search keeps the selection on the lines it still shows, the rows map
    // to file lines, and a save shows the new line with nothing selected.
    void searchRowsAndSelectionFollowTheirLines()
    {
        WorkingDirectory work;
        const QStringList lines = {Line("verhuizen"), Line("baan"), Line("verhuizen zuid"),
                                   Line("baan 2")};
        Write(List, lines);
        SharedSpreadList shared;
        ListSession session(shared);
        QVERIFY(session.Open().done);
        session.Select({1, 2}, 2);
        session.SetQuery(journal::MakeFindQuery(QStringLiteral("verhuizen")));
        QCOMPARE(session.shownCount(), qsizetype(2));
        QCOMPARE(session.LineOfRow(1), qsizetype(2));
        QCOMPARE(session.RowOfLine(1), qsizetype(-1));
        // Line 1 is not on show: it is not selected any more, and no action
        // reaches it.
        QCOMPARE(session.selectedLines(), (std::vector<qsizetype>{2}));
        QCOMPARE(session.AskRemoveShown().question,
                 QStringLiteral("De 2 gevonden regels wissen?! De andere 2 blijven staan."));
        session.SetQuery(journal::MakeFindQuery(QStringLiteral("zuid")));
        QCOMPARE(session.AskRemoveShown().question,
                 QStringLiteral("De gevonden legging wissen?! De andere 3 blijven staan."));
        session.SetQuery(journal::FindQuery());
        QCOMPARE(session.AskRemoveShown().question, QStringLiteral("Hele Lijst Wissen?!"));
    }
};

int main(int argc, char** argv)
{
    const QString role = qEnvironmentVariable(RoleVariable);
    if (!role.isEmpty()) {
        QCoreApplication app(argc, argv);
        return RunRole(role.split(QChar(0x1f)));
    }
    QCoreApplication app(argc, argv);
    ListSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_list_session.moc"
