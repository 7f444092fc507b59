#pragma once
// What the list window benchmarks share: years of saved spreads many times
// over, written as the list file in the working folder, and dialogs that
// answer at once so that nothing waits for a click.

#include "platform/Platform.h"
#include "saved/SpreadLine.h"
#include "saved/SpreadListFile.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

namespace bench {

constexpr int LongListLines = 100000;

class SilentDialogs : public platform::Dialogs {
public:
    void Information(const QString&) override {}
    bool Question(const QString&, QObject*) override { return true; }
    std::optional<QString> Input(const QString&, const QString&, const QString&, int) override
    {
        return std::nullopt;
    }
    void Error(const QString&) override {}
};

inline QStringList LongList(int count = LongListLines)
{
    static const char* const comments[] = {"Komt de nieuwe baan er dit jaar?",
                                           "Hoe verloopt de verhuizing naar het zuiden?",
                                           "Reünie met een oude vriend",
                                           "Gezondheid van moeder",
                                           "...",
                                           "Liefde en geduld: wat brengt de zomer?",
                                           "Financiën na de verbouwing"};
    QStringList lines;
    lines.reserve(count);
    const QDate date(2004, 1, 1);
    for (int i = 0; i < count; ++i) {
        const QString dateText = saved::FormatSaveDate(date.addDays(i / 30), QLocale::c());
        lines.append(saved::FormatSpreadLine(dateText, QString::fromUtf8(comments[i % 7]), i % 4,
                                             i % 52 + 1, (i * 7) % 52 + 1, (i * 31) % 52 + 1));
    }
    return lines;
}

// The long list as the list file of the working folder.
inline void WriteLongList(int count = LongListLines)
{
    saved::SpreadLines lines;
    lines.lines = LongList(count);
    if (!saved::SaveSpreadLines(QString::fromLatin1(saved::ListFileName), lines))
        qFatal("cannot write the list file");
}

// For the length of a benchmark run: a working folder of its own holding the
// long list, silent dialogs and a full-HD screen; all put back afterwards.
class LongListWorld {
public:
    LongListWorld() : previous_(QDir::currentPath())
    {
        QDir::setCurrent(folder_.path());
        platform::SetDialogs(&dialogs_);
        platform::SetPrimaryScreenSize(QSize(1920, 1080));
        WriteLongList();
    }
    ~LongListWorld()
    {
        platform::SetDialogs(nullptr);
        QDir::setCurrent(previous_);
    }
    LongListWorld(const LongListWorld&) = delete;
    LongListWorld& operator=(const LongListWorld&) = delete;

private:
    QTemporaryDir folder_;
    QString previous_;
    SilentDialogs dialogs_;
};

}  // namespace bench
