// Qt's own texts in the program's dialogs and menus: Dutch when Qt's Dutch
// translation is on the machine, English (and no failure) when it is not.
// The dialogs are the real ones the program shows, answered by clicks.

#include "platform/Platform.h"
#include "windows/platformglue/QtDutchTexts.h"
#include "windows/platformglue/QtPlatform.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A button's or menu entry's text as it reads: without the & of its
// accelerator and without the shortcut shown after a tab.
QString Readable(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text;
}

// Asks the real question box, reads the texts of its buttons while it is
// shown, and answers with a click on its reject button.
QStringList QuestionBoxButtons(bool* answer)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            texts << Readable(button->text());
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    *answer = platform::dialogs().Question(QStringLiteral("Hele Lijst Wissen?!"), nullptr);
    return texts;
}

bool DutchTranslationInstalled()
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_nl.qm"));
}

}  // namespace

class DutchTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windows::InstallQtPlatform(); }

    // Runs first, before the translation is loaded: without it the program
    // goes on, in Qt's English.
    void missingTranslationLeavesQtsEnglish()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QVERIFY(!windows::LoadQtDutchTexts(empty.path()));
        bool answer = true;
        const QStringList buttons = QuestionBoxButtons(&answer);
        QVERIFY(buttons.contains(QStringLiteral("Cancel")));
        QVERIFY(!answer);
    }

    void questionBoxSaysAnnuleren()
    {
        if (!DutchTranslationInstalled())
            QSKIP("Qt's Dutch translation (qt6-translations-l10n) is not installed");
        QVERIFY(windows::LoadQtDutchTexts());
        bool answer = true;
        const QStringList buttons = QuestionBoxButtons(&answer);
        QCOMPARE(buttons.size(), 2);
        QVERIFY2(buttons.contains(QStringLiteral("Annuleren")), qPrintable(buttons.join('|')));
        QVERIFY(buttons.contains(QStringLiteral("OK")));
        // The click on "Annuleren" is the Cancel it always was.
        QVERIFY(!answer);
    }

    // The input dialog of "Bewerk Opm.": its buttons, and the context menu
    // of its text field opened as the user does it (the menu key).
    void inputDialogAndTextFieldMenuInDutch()
    {
        if (!DutchTranslationInstalled())
            QSKIP("Qt's Dutch translation (qt6-translations-l10n) is not installed");
        QVERIFY(windows::LoadQtDutchTexts());
        QStringList buttons, menu;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                buttons << Readable(button->text());
            auto* field = dialog->findChild<QLineEdit*>();
            field->setFocus();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(field, &menuKey);
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : popup->actions())
                    if (!action->isSeparator())
                        menu << Readable(action->text());
                popup->close();
            }
            dialog->reject();
        });
        const auto answer = platform::dialogs().Input(QStringLiteral("Bewerk Selectie:"),
                                                      QStringLiteral("Max. Ongeveer 80 tekens."),
                                                      QStringLiteral("Een opmerking"), 255);
        QVERIFY(!answer);
        QVERIFY2(buttons.contains(QStringLiteral("Annuleren")), qPrintable(buttons.join('|')));
        QVERIFY2(menu.contains(QStringLiteral("Kopiëren")), qPrintable(menu.join('|')));
        QVERIFY(menu.contains(QStringLiteral("Plakken")));
        QVERIFY(menu.contains(QStringLiteral("Knippen")));
        for (const char* english : {"Copy", "Paste", "Cut", "Select All", "Undo", "Delete"})
            QVERIFY2(!menu.contains(QString::fromLatin1(english)), english);
    }
};

QTEST_MAIN(DutchTextsTest)
#include "test_dutch_texts.moc"
