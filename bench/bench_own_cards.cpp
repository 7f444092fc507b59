// The user's own card pictures, against yardsticks measured in the same run:
// - a deck switch in the main window to a deck that shows its own pictures,
//   against the same switch to a painted deck (target: within 1.5 times);
// - storing 52 photos of 12 megapixels as a deck's pictures (decoding each
//   scaled down, fitting it at 1x and 2x, encoding, writing every file whole
//   and putting it on the disk), against decoding the same 52 files scaled
//   down alone with TurboJPEG (target: within 2 times).
// The photos are made here: JPEGs of 4000 x 3000 with a camera's grain,
// in a temporary folder; the data folder is a temporary one too.

#include "catalogue/CardNumber.h"
#include "catalogue/DeckPictures.h"
#include "owncards/CardFileMatch.h"
#include "owncards/OwnDeckStore.h"
#include "support/RatioReporter.h"
#include "windows/mainwindow/ChooserBox.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int PaintedDeck = catalogue::Sybilla;
constexpr int OwnDeck = catalogue::GrandLenormand;
constexpr int StoredDeck = catalogue::RiderWaiteTarot;  // stored again and again

windows::ProgramWindows* program = nullptr;
QTemporaryDir* photos = nullptr;
owncards::CardAssignment* assignment = nullptr;

// A photo's worth of detail: a gradient with grain, so that the decoder
// has as much to do as with a real photo (a flat colour decodes far faster).
QByteArray CameraJpeg(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    quint32 noise = 2166136261u ^ quint32(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 27) - 16;
            line[x] = qRgb(qBound(0, x / 16 + grain, 255), qBound(0, y / 12 + grain, 255),
                           qBound(0, (x + y) / 28 + seed * 20 + grain, 255));
        }
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    QByteArray bytes;
    if (tjCompress2(handle, image.constBits(), image.width(), int(image.bytesPerLine()),
                    image.height(), TJPF_BGRX, &jpeg, &size, TJSAMP_420, 90, 0) == 0)
        bytes = QByteArray(reinterpret_cast<const char*>(jpeg), qsizetype(size));
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

bool MakePhotos()
{
    std::vector<QByteArray> kinds;
    for (int seed = 0; seed < 4; ++seed) {
        kinds.push_back(CameraJpeg(seed));
        if (kinds.back().isEmpty())
            return false;
    }
    QStringList files;
    for (int card = 1; card <= catalogue::CardCount; ++card) {
        const QString path =
            photos->filePath(QStringLiteral("%1.jpg").arg(card, 2, 10, QLatin1Char('0')));
        QFile file(path);
        const QByteArray& bytes = kinds[size_t(card % 4)];
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        files << path;
    }
    *assignment = owncards::MatchCardFiles(files);
    return owncards::AssignmentProblems(*assignment).isEmpty();
}

// From the first deck to the deck measured, as the user picks it; the way
// back is not measured.
void SwitchTo(benchmark::State& state, int deck)
{
    windows::MainWindow& form = program->mainWindow();
    auto* chooser = form.findChild<windows::ChooserBox*>(QStringLiteral("ComboBox4"));
    for (auto _ : state) {
        state.PauseTiming();
        chooser->selectSilently(catalogue::Speelkaarten);
        form.SelectDeck();
        state.ResumeTiming();
        chooser->selectSilently(deck);
        form.SelectDeck();
    }
}

void BM_SwitchToPaintedDeck(benchmark::State& state)
{
    SwitchTo(state, PaintedDeck);
}
BENCHMARK(BM_SwitchToPaintedDeck)->Unit(benchmark::kMillisecond);

void BM_SwitchToOwnDeck(benchmark::State& state)
{
    if (catalogue::PictureSourceOf(OwnDeck) != catalogue::PictureSource::Own)
        state.SkipWithError("the deck has no own pictures");
    SwitchTo(state, OwnDeck);
}
BENCHMARK(BM_SwitchToOwnDeck)->Unit(benchmark::kMillisecond);

// The yardstick: each of the 52 files read and decoded by TurboJPEG at the
// scale the storing decodes it at (an eighth: 500 x 375, still larger than
// the double card box), with nothing else.
void BM_DecodePhotosScaled(benchmark::State& state)
{
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> pixels(500 * 375 * 4);
    for (auto _ : state) {
        for (int card = 1; card <= catalogue::CardCount; ++card) {
            QFile file(assignment->files[size_t(card)]);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("a photo is missing");
                break;
            }
            const QByteArray jpeg = file.readAll();
            auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
            int width = 0, height = 0, subsampling = 0, colourspace = 0;
            if (tjDecompressHeader3(handle, bytes, static_cast<unsigned long>(jpeg.size()), &width,
                                    &height, &subsampling, &colourspace) ||
                tjDecompress2(handle, bytes, static_cast<unsigned long>(jpeg.size()), pixels.data(),
                              width / 8, 0, height / 8, TJPF_BGRA, 0)) {
                state.SkipWithError("TurboJPEG failed");
                break;
            }
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    tjDestroy(handle);
}
BENCHMARK(BM_DecodePhotosScaled)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StoreOwnDeck(benchmark::State& state)
{
    const std::atomic<bool> stop{false};
    for (auto _ : state) {
        const owncards::StoreResult result =
            owncards::StoreOwnDeck(StoredDeck, *assignment, stop, {});
        if (result.outcome != owncards::StoreResult::Stored) {
            state.SkipWithError(qPrintable(result.error));
            break;
        }
    }
}
BENCHMARK(BM_StoreOwnDeck)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    owncards::SetDataFolderForTests(data.path());
    QApplication app(argc, argv);
    QTemporaryDir photoFolder;
    owncards::CardAssignment matched;
    photos = &photoFolder;
    assignment = &matched;
    if (!MakePhotos()) {
        std::fprintf(stderr, "bench_own_cards: the photos could not be made\n");
        return 1;
    }
    const std::atomic<bool> stop{false};
    const owncards::StoreResult stored = owncards::StoreOwnDeck(OwnDeck, matched, stop, {});
    if (stored.outcome != owncards::StoreResult::Stored) {
        std::fprintf(stderr, "bench_own_cards: %s\n", qPrintable(stored.error));
        return 1;
    }
    const std::unique_ptr<windows::ProgramWindows> started = windows::StartProgram();
    program = started.get();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios:\n");
    bench::PrintRatio(reporter, "switch to own vs painted deck (target 1.5)", "BM_SwitchToOwnDeck",
                      "BM_SwitchToPaintedDeck");
    bench::PrintRatio(reporter, "storing 52 vs decoding them (target 2)",
                      "BM_StoreOwnDeck/iterations:5", "BM_DecodePhotosScaled/iterations:5");
    benchmark::Shutdown();
    return 0;
}
