// The real input dialogs the program asks a comment in, as they are shown:
// wide enough for their caption and for about 60 characters of a comment,
// and still holding no more than the 255 characters a line keeps.

#include "platform/Platform.h"
#include "windows/platformglue/QtPlatform.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

class CommentDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windows::InstallQtPlatform(); }

    void commentDialogShowsCaptionAndComment_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("saving a spread") << QStringLiteral("Bewaren in MorvelinLijst.txt?")
                                         << QStringLiteral("Omschrijving: Max 80 tekens.");
        QTest::newRow("editing a comment")
            << QStringLiteral("Bewerk Selectie:") << QStringLiteral("Max. Ongeveer 80 tekens.");
    }
    void commentDialogShowsCaptionAndComment()
    {
        QFETCH(QString, caption);
        QFETCH(QString, prompt);
        // 60 characters as a user writes them.
        const QString comment =
            QStringLiteral("Verhuizen naar het zuiden, of toch nog een jaar blijven wonen");
        QCOMPARE(comment.size(), 61);
        int dialogWidth = 0, captionWidth = 0, fieldRoom = 0, commentWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* field = dialog->findChild<QLineEdit*>();
            dialogWidth = dialog->width();
            captionWidth = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            // The room for text inside the field's frame and margins.
            fieldRoom = field->contentsRect().width() - field->textMargins().left() -
                        field->textMargins().right() - 4;
            commentWidth = field->fontMetrics().horizontalAdvance(comment);
            // Typed over the offered text, longer than a line may hold.
            field->selectAll();
            QTest::keyClicks(field, QString(300, QLatin1Char('a')));
            dialog->accept();
        });
        const auto answer = platform::dialogs().Input(caption, prompt, QStringLiteral("x"), 255);
        QVERIFY(answer);
        QVERIFY(dialogWidth > 0);
        QCOMPARE(answer->size(), 255);
        QVERIFY2(fieldRoom >= commentWidth,
                 qPrintable(QStringLiteral("%1 < %2").arg(fieldRoom).arg(commentWidth)));
        // The caption and the close box of the caption bar.
        QVERIFY2(dialogWidth >= captionWidth + 100,
                 qPrintable(QStringLiteral("%1, caption %2").arg(dialogWidth).arg(captionWidth)));
    }

    // On a screen of 800 by 600 at scale 2 the dialog still fits, with
    // fewer characters in view.
    void commentDialogFitsANarrowScreen()
    {
        platform::SetAvailableScreenArea(QRect(0, 0, 400, 300));
        int dialogWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogWidth = dialog->frameGeometry().width();
            dialog->reject();
        });
        platform::dialogs().Input(QStringLiteral("Bewerk Selectie:"),
                                  QStringLiteral("Max. Ongeveer 80 tekens."), QString(), 255);
        platform::SetAvailableScreenArea(QRect());
        QVERIFY(dialogWidth > 0);
        QVERIFY2(dialogWidth <= 400, qPrintable(QString::number(dialogWidth)));
    }
};

QTEST_MAIN(CommentDialogsTest)
#include "test_comment_dialogs.moc"
