#pragma once
// The program's windows in a temporary working directory of their own, for
// the tests of saving and of the list window: the list file and its backup
// live there and vanish with it. The dialogs record and answer as
// FakeDialogs does, and can look at the windows while the input dialog is
// open.

#include "MainWindowFixture.h"
#include "WorkingDirectory.h"
#include "windows/sidewindows/SpreadListWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace testing {

class WatchingDialogs : public FakeDialogs {
public:
    // Runs while an input dialog is shown, before it is answered.
    std::function<void()> duringInput;

    // Runs while an error box is shown.
    std::function<void()> duringError;

    std::optional<QString> Input(const QString& caption, const QString& prompt, const QString& text,
                                 int maxLength) override
    {
        if (duringInput)
            duringInput();
        return FakeDialogs::Input(caption, prompt, text, maxLength);
    }
    void Error(const QString& text) override
    {
        if (duringError)
            duringError();
        FakeDialogs::Error(text);
    }
};

inline const QString ListFile = QStringLiteral("MorvelinLijst.txt");
inline const QString BackupFile = QStringLiteral("MorvelinLijst.bak");

// The bytes a list of lines is written as: Windows-1252, CR LF after each.
inline QByteArray AnsiBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

inline bool MakeReadOnly(const QString& name)
{
    return QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

class SavedSpreadsFixture {
public:
    SavedSpreadsFixture() : form(fx.form), list(listWindow()) {}

    // Writes the list file and opens it as the main window's button does.
    void openList(const QStringList& lines)
    {
        WriteBytes(ListFile, AnsiBytes(lines));
        form->btOpenenClick();
    }

    WorkingDirectory work;  // first in, last out: the windows go before it
    MainWindowFixture fx;
    WatchingDialogs dialogs;  // installed after the fixture's own
    windows::MainWindow* form;
    windows::SpreadListWindow* list;
};

}  // namespace testing
