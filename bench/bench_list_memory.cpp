// The memory a long list costs while the user works with it: the list
// window open on 100,000 saved spreads, a search typed into the find bar,
// Statistiek opened on what it found, all closed again. The yardstick, in
// the same run: the heap that the lines' text alone takes, read from the
// file as the window reads it. The aim: the peak within 1.5 times that,
// and nothing of the list left once its windows are closed.
//
// Every allocation of the program is counted by replacing malloc and its
// kin with ones that add up what they hand out (glibc's own functions do
// the work).

#include "saved/ListSession.h"
#include "saved/SpreadListFile.h"
#include "spread/SpreadModel.h"
#include "support/LongSavedList.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/StatisticsWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <malloc.h>
#include <atomic>
#include <cstdio>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

void Gained(void* pointer)
{
    if (!pointer)
        return;
    const long long now = inUse += (long long)malloc_usable_size(pointer);
    long long high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
}

void Lost(void* pointer)
{
    if (pointer)
        inUse -= (long long)malloc_usable_size(pointer);
}

}  // namespace

extern "C" {
void* malloc(size_t size)
{
    void* pointer = __libc_malloc(size);
    Gained(pointer);
    return pointer;
}
void* calloc(size_t count, size_t size)
{
    void* pointer = __libc_calloc(count, size);
    Gained(pointer);
    return pointer;
}
void* realloc(void* old, size_t size)
{
    Lost(old);
    void* pointer = __libc_realloc(old, size);
    Gained(pointer ? pointer : (size ? old : nullptr));
    return pointer;
}
void free(void* pointer)
{
    Lost(pointer);
    __libc_free(pointer);
}
void* memalign(size_t alignment, size_t size)
{
    void* pointer = __libc_memalign(alignment, size);
    Gained(pointer);
    return pointer;
}
void* aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    *out = memalign(alignment, size);
    return *out ? 0 : 12;  // ENOMEM
}
}

namespace {

double Megabytes(long long bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

struct Measured {
    long long working = 0, highest = 0, afterwards = 0, searchBytes = 0;
};

// Opens the list window, types a search, opens Statistiek, closes both.
Measured Work(windows::ProgramWindows& program)
{
    Measured measured;
    const long long before = inUse;
    peak = before;
    windows::SpreadListWindow& list = program.listWindow();
    list.OpenSpreadList();
    QCoreApplication::processEvents();
    list.OpenFindBar();
    auto* field = list.findChild<QLineEdit*>(QStringLiteral("edZoek"));
    for (const QChar letter : QStringLiteral("verhuizing")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(field, &press);
        QCoreApplication::processEvents();
    }
    program.ShowStatistics();
    QCoreApplication::processEvents();
    measured.working = inUse - before;
    measured.searchBytes = list.session().searchBytes();
    program.statisticsWindow().close();
    list.close();
    QCoreApplication::processEvents();
    measured.afterwards = inUse - before;
    measured.highest = peak - before;
    return measured;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::LongListWorld world;
    const std::unique_ptr<windows::ProgramWindows> program = windows::StartProgram();
    QCoreApplication::processEvents();
    // Once on a short list first: what the windows cost whatever the list
    // (their controls, fonts, the chart's pictures) is then paid.
    bench::WriteLongList(50);
    Work(*program);
    bench::WriteLongList(bench::LongListLines);

    // The yardstick: the lines as the file reading leaves them, alone. The
    // reading's own peak too: the file's bytes are held beside the lines
    // while they are decoded.
    long long textAlone = 0, readingPeak = 0;
    {
        const long long before = inUse;
        peak = before;
        saved::SpreadLines lines;
        if (!saved::LoadSpreadLines(QString::fromLatin1(saved::ListFileName), lines))
            return 1;
        textAlone = inUse - before;
        readingPeak = peak - before;
    }
    const Measured m = Work(*program);

    std::printf("lines' text alone          %8.1f MB  (yardstick)\n", Megabytes(textAlone));
    std::printf("peak while reading the list %7.1f MB  %5.2fx the text\n", Megabytes(readingPeak),
                double(readingPeak) / double(textAlone));
    std::printf("window, find, Statistiek   %8.1f MB  (of which search entries %.1f MB)\n",
                Megabytes(m.working), Megabytes(m.searchBytes));
    std::printf("peak while at work         %8.1f MB  %5.2fx the text  (aim: within 1.5x)\n",
                Megabytes(m.highest), double(m.highest) / double(textAlone));
    std::printf("left after closing         %8.1f MB  %5.2fx the text\n", Megabytes(m.afterwards),
                double(m.afterwards) / double(textAlone));
    return 0;
}
