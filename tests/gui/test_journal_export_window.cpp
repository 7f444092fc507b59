// "Exporteer…" in the list window, pressed as a user presses it: the save
// dialog offers CSV, HTML and PDF and the file named appears in that form;
// with a search on the user chooses the lines found or all; a long export
// shows its progress, and "Stoppen" leaves no file behind.

#include "PdfText.h"
#include "SavedSpreadsFixture.h"
#include "saved/SpreadLine.h"
#include "windows/sidewindows/JournalExportFlow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using testing::Child;
using testing::SavedSpreadsFixture;
using windows::JournalExportFlow;
using windows::SpreadListWindow;

namespace {

const QStringList Lines = {
    QStringLiteral("02.jan.24 (Eénmaal verhuizen?) [0] 10 20 30"),
    QStringLiteral("15.mrt.24 (Nieuwe baan, \"eindelijk\") [1] 10 20 30"),
    QStringLiteral("30.sep.24 (Verhuizen naar het zuiden) [3] 17 40 48"),
    QStringLiteral("14.dec.24 (Werk) [0] 01 01 01"),
    QStringLiteral("15.dec.24 (Verhuizen of blijven) [0] 13 26 39"),
};

void PressExport(SpreadListWindow* w)
{
    QTest::mouseClick(Child<QPushButton>(w, "btExporteer"), Qt::LeftButton);
}

// The comments of a CSV file's rows, read with the rows' own quoting: a
// comment column with no comma, quote or line break inside but the one
// quoted comment of Lines.
QStringList CsvComments(const QByteArray& bytes)
{
    QStringList comments;
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (rows[i].isEmpty())
            continue;
        const QString rest = rows[i].section(QLatin1Char(','), 1);
        if (rest.startsWith(QLatin1Char('"'))) {
            const qsizetype end = rest.indexOf(QLatin1String("\","));
            comments << rest.mid(1, end - 1).replace(QLatin1String("\"\""), QLatin1String("\""));
        } else {
            comments << rest.section(QLatin1Char(','), 0, 0);
        }
    }
    return comments;
}

QStringList CommentsOf(const QStringList& lines)
{
    QStringList comments;
    for (const QString& line : lines)
        comments << saved::SplitSpreadLine(line).comment;
    return comments;
}

JournalExportFlow::Scope scriptedScope = JournalExportFlow::Scope::Cancelled;
qsizetype askedFound = -1, askedAll = -1;
JournalExportFlow::Scope ScriptedScope(qsizetype found, qsizetype all, QWidget*)
{
    askedFound = found;
    askedAll = all;
    return scriptedScope;
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QStringList EverythingIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

class JournalExportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        askedFound = askedAll = -1;
        JournalExportFlow::SetScopeQuestion(&ScriptedScope);
    }
    void cleanup() { JournalExportFlow::SetScopeQuestion(nullptr); }

    void pressWritesTheChosenForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("CSV") << QStringLiteral("leggingen.csv")
                             << QByteArray(
                                    "\xEF\xBB\xBF"
                                    "Datum,");
        QTest::newRow("HTML") << QStringLiteral("leggingen.html")
                              << QByteArray("<!DOCTYPE html>\n<html lang=\"nl\">");
        QTest::newRow("PDF") << QStringLiteral("leggingen.pdf") << QByteArray("%PDF-");
    }

    // Without a search every line goes, nothing is asked but where.
    void pressWritesTheChosenForm()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        SavedSpreadsFixture s;
        s.openList(Lines);
        QTemporaryDir out;
        const QString path = out.filePath(name);
        s.dialogs.saveAnswers.push_back(path);
        PressExport(s.list);

        QCOMPARE(s.dialogs.saves.size(), size_t(1));
        const auto& save = s.dialogs.saves.front();
        QCOMPARE(save.caption, QStringLiteral("Exporteer leggingen"));
        QVERIFY2(save.suggestedPath.endsWith(
                     QStringLiteral("/Leggingen %1.csv")
                         .arg(platform::Today().toString(QStringLiteral("dd-MM-yyyy")))),
                 qPrintable(save.suggestedPath));
        QCOMPARE(save.filters.size(), qsizetype(3));
        QVERIFY(save.filters[0].endsWith(QLatin1String("(*.csv)")));
        QVERIFY(save.filters[1].endsWith(QLatin1String("(*.html *.htm)")));
        QVERIFY(save.filters[2].endsWith(QLatin1String("(*.pdf)")));
        QCOMPARE(askedFound, qsizetype(-1));
        QCOMPARE(s.dialogs.errors, QStringList());

        const QByteArray bytes = testing::FileBytes(path);
        QVERIFY2(bytes.startsWith(start), bytes.left(40).constData());
        if (name.endsWith(QLatin1String(".csv")))
            QCOMPARE(CsvComments(bytes), CommentsOf(Lines));
        else if (name.endsWith(QLatin1String(".html")))
            QCOMPARE(bytes.count("<section class=\"legging\">"), Lines.size());
        else if (testing::HavePdfTools())
            QCOMPARE(testing::PdfPageCount(path), int(Lines.size()));
        QCOMPARE(EverythingIn(out.path()), QStringList{name});
        // The list itself is not touched.
        QCOMPARE(testing::FileBytes(testing::ListFile), testing::AnsiBytes(Lines));
    }

    void withASearchTheUserChooses_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("exported");  // empty: nothing written
        QTest::newRow("the lines found")
            << int(JournalExportFlow::Scope::Found) << QStringList{Lines[0], Lines[2], Lines[4]};
        QTest::newRow("all lines") << int(JournalExportFlow::Scope::All) << Lines;
        QTest::newRow("cancelled") << int(JournalExportFlow::Scope::Cancelled) << QStringList();
    }

    void withASearchTheUserChooses()
    {
        QFETCH(int, scope);
        QFETCH(QStringList, exported);
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("verhuizen"));
        QCOMPARE(w->ShownLines().size(), qsizetype(3));

        scriptedScope = JournalExportFlow::Scope(scope);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("gevonden.csv"));
        if (!exported.isEmpty())
            s.dialogs.saveAnswers.push_back(path);
        PressExport(w);
        QCOMPARE(askedFound, qsizetype(3));
        QCOMPARE(askedAll, qsizetype(5));
        QCOMPARE(s.dialogs.saves.size(), size_t(exported.isEmpty() ? 0 : 1));
        if (exported.isEmpty())
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(CsvComments(testing::FileBytes(path)), CommentsOf(exported));
    }

    void theBoxAsksAsTheUserSeesIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("exported");  // empty: nothing written
        QTest::newRow("found") << QStringLiteral("De 3 gevonden")
                               << QStringList{Lines[0], Lines[2], Lines[4]};
        QTest::newRow("all") << QStringLiteral("Alle 5") << Lines;
        QTest::newRow("cancel") << QStringLiteral("Annuleren") << QStringList();
    }

    // The program's own box: its question, and one button for each answer.
    void theBoxAsksAsTheUserSeesIt()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, exported);
        JournalExportFlow::SetScopeQuestion(nullptr);
        SavedSpreadsFixture s;
        s.openList(Lines);
        SpreadListWindow* w = s.list;
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("verhuizen"));
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("gevonden.csv"));
        if (!exported.isEmpty())
            s.dialogs.saveAnswers.push_back(path);

        QString question;
        QStringList buttons;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->text() + QLatin1Char(' ') + box->informativeText();
            QPushButton* chosen = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                buttons << b->text();
                if (b->text() == button)
                    chosen = qobject_cast<QPushButton*>(b);
            }
            QVERIFY(chosen);
            QTest::mouseClick(chosen, Qt::LeftButton);
        });
        PressExport(w);
        QCOMPARE(question, QStringLiteral("Welke leggingen wilt u exporteren? De zoekbalk toont 3 "
                                          "van de 5 regels."));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Alle 5"), QStringLiteral("Annuleren"),
                                       QStringLiteral("De 3 gevonden")}));
        if (exported.isEmpty())
            QCOMPARE(s.dialogs.saves.size(), size_t(0));
        else
            QCOMPARE(CsvComments(testing::FileBytes(path)), CommentsOf(exported));
    }

    // The notes of what came of a reading, as the list window shows them,
    // fill the column "Uitkomst".
    void outcomesFillTheirColumn()
    {
        SavedSpreadsFixture s;
        testing::WriteBytes(QStringLiteral("MorvelinLijst.uitkomst.txt"),
                            "Legging: 14.dec.24 (Werk) [0] 01 01 01\r\nDatum: 20-12-2024\r\n"
                            "| Kreeg de baan\r\n");
        s.openList(Lines);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("uitkomst.csv"));
        s.dialogs.saveAnswers.push_back(path);
        PressExport(s.list);
        const QStringList rows =
            QString::fromUtf8(testing::FileBytes(path).mid(3)).split(QStringLiteral("\r\n"));
        QVERIFY(rows[0].endsWith(QLatin1String(",Uitkomst")));
        QVERIFY(rows[4].endsWith(QLatin1String(",Kreeg de baan")));
        QVERIFY(rows[1].endsWith(QLatin1Char(',')));
    }

    // A name that asks for no form the program writes: it says which.
    void anotherEndingIsRefused()
    {
        SavedSpreadsFixture s;
        s.openList(Lines);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("leggingen.txt"));
        s.dialogs.saveAnswers.push_back(path);
        PressExport(s.list);
        QCOMPARE(s.dialogs.informations,
                 QStringList{
                     QStringLiteral("Kies een bestandsnaam die eindigt op .csv, .html of .pdf.")});
        QCOMPARE(EverythingIn(out.path()), QStringList());
    }

    // 2,000 readings to PDF: the progress shows while the window keeps
    // drawing, and "Stoppen", clicked, leaves neither the file nor anything
    // beside it.
    void stoppingALongExportLeavesNoFile()
    {
        QStringList lines;
        for (int i = 0; i < 2000; ++i)
            lines << Lines[i % Lines.size()];
        SavedSpreadsFixture s;
        s.openList(lines);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("boekje.pdf"));
        s.dialogs.saveAnswers.push_back(path);

        bool seen = false;
        int valueSeen = -1;
        // The list asks to be drawn again while the export runs.
        QWidget* list = Child<QListView>(s.list, "lbxLijst")->viewport();
        PaintCount listPaints;
        list->installEventFilter(&listPaints);
        int paintsBeforeStop = 0;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            list->update();
            auto* progress = s.list->findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
            if (!progress || !progress->isVisible() || seen)
                return;
            seen = true;
            valueSeen = progress->value();
            paintsBeforeStop = listPaints.paints;
            auto* stop = progress->findChild<QPushButton*>();
            QVERIFY(stop);
            QCOMPARE(stop->text(), QStringLiteral("Stoppen"));
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        watch.start();
        PressExport(s.list);
        watch.stop();

        QVERIFY2(seen, "no progress was shown");
        QVERIFY(valueSeen < lines.size());
        QVERIFY2(paintsBeforeStop > 0, "the list was not drawn while the export ran");
        QCOMPARE(s.dialogs.errors, QStringList());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(EverythingIn(out.path()), QStringList());
        // The dialog went with the export.
        QVERIFY(!s.list->findChild<QProgressDialog*>());
    }
};

QTEST_MAIN(JournalExportWindowTest)
#include "test_journal_export_window.moc"
