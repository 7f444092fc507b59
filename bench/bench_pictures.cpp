// Decoding all 208 card pictures, as a deck switch and a recount do, with
// catalogue::LoadCardPicture against two yardsticks measured in the same
// run:
// - TurboJPEG itself: tjDecompress2 on the same resource bytes into one
//   buffer allocated beforehand, in the pixel format LoadCardPicture
//   decodes into, the floor for any decoder of these files;
// - the plain Qt way: QImage::fromData with Qt's own JPEG plugin.
// The ratios are printed at the end of the run; LoadCardPicture should stay
// within 1.2 times the floor.
// The same for a screen with a device pixel ratio of 2: the 208 double-size
// copies through catalogue::LoadPictureForRatio against TurboJPEG on the
// same bytes.

#include "catalogue/CardNumber.h"
#include "catalogue/CardPicture.h"
#include "platform/Platform.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>
#include <QCoreApplication>
#include <QImage>
#include <QResource>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int CardPictures = catalogue::DeckCount * catalogue::CardCount;

// Counts the message boxes a missing picture would show, instead of
// showing them.
class CountingDialogs : public platform::Dialogs {
public:
    int shown = 0;
    void Information(const QString&) override { ++shown; }
    bool Question(const QString&, QObject*) override { return true; }
    std::optional<QString> Input(const QString&, const QString&, const QString&, int) override
    {
        return std::nullopt;
    }
    void Error(const QString&) override { ++shown; }
};

// The double-size copy's bytes inside the program, without a copy.
QByteArrayView DoubleSizeBytes(int number)
{
    const QResource resource(catalogue::DoubleSizePicturePath(number));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size());
}

bool AllPicturesPresent()
{
    for (int number = 1; number <= CardPictures; ++number)
        if (catalogue::PictureBytes(number).isEmpty() || DoubleSizeBytes(number).isEmpty())
            return false;
    return true;
}

// TurboJPEG on the card pictures at size `scale` (1 or 2).
void TurboJpegDecompress(benchmark::State& state, int scale)
{
    tjhandle handle = tjInitDecompress();
    std::vector<unsigned char> pixels(96 * 4 * catalogue::PictureHeight * scale * scale);
    std::vector<QByteArrayView> files;
    for (int number = 1; number <= CardPictures; ++number)
        files.push_back(scale == 1 ? catalogue::PictureBytes(number) : DoubleSizeBytes(number));
    for (auto _ : state) {
        for (QByteArrayView jpeg : files) {
            auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
            const auto size = static_cast<unsigned long>(jpeg.size());
            int width = 0, height = 0, subsampling = 0, colourspace = 0;
            if (tjDecompressHeader3(handle, bytes, size, &width, &height, &subsampling,
                                    &colourspace) ||
                tjDecompress2(handle, bytes, size, pixels.data(), width, width * 4, height,
                              TJPF_BGRA, 0)) {
                state.SkipWithError("TurboJPEG failed");
                break;
            }
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    tjDestroy(handle);
    state.SetItemsProcessed(state.iterations() * CardPictures);
}

void BM_TurboJpegDecompress(benchmark::State& state)
{
    TurboJpegDecompress(state, 1);
}
BENCHMARK(BM_TurboJpegDecompress)->Unit(benchmark::kMillisecond);

void BM_TurboJpegDecompressDoubleSize(benchmark::State& state)
{
    TurboJpegDecompress(state, 2);
}
BENCHMARK(BM_TurboJpegDecompressDoubleSize)->Unit(benchmark::kMillisecond);

void BM_LoadCardPicture(benchmark::State& state)
{
    CountingDialogs dialogs;
    platform::SetDialogs(&dialogs);
    for (auto _ : state) {
        for (int deck = 0; deck < catalogue::DeckCount; ++deck) {
            const int offset = catalogue::DeckAttributesOf(deck).pictureOffset;
            for (int card = 1; card <= catalogue::CardCount; ++card)
                benchmark::DoNotOptimize(catalogue::LoadCardPicture(card, offset));
        }
    }
    platform::SetDialogs(nullptr);
    if (dialogs.shown)
        state.SkipWithError("a picture was missing");
    state.SetItemsProcessed(state.iterations() * CardPictures);
}
BENCHMARK(BM_LoadCardPicture)->Unit(benchmark::kMillisecond);

void BM_LoadPictureForRatio2(benchmark::State& state)
{
    for (auto _ : state) {
        for (int number = 1; number <= CardPictures; ++number) {
            const QImage image = catalogue::LoadPictureForRatio(number, 2.0);
            if (image.devicePixelRatio() != 2.0) {
                state.SkipWithError("a double-size picture was missing");
                break;
            }
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * CardPictures);
}
BENCHMARK(BM_LoadPictureForRatio2)->Unit(benchmark::kMillisecond);

void BM_QImageFromData(benchmark::State& state)
{
    std::vector<QByteArrayView> files;
    for (int number = 1; number <= CardPictures; ++number)
        files.push_back(catalogue::PictureBytes(number));
    for (auto _ : state) {
        for (QByteArrayView jpeg : files) {
            const QImage image = QImage::fromData(jpeg, "JPG");
            if (image.isNull()) {
                state.SkipWithError("Qt's JPEG plugin is not available");
                break;
            }
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * CardPictures);
}
BENCHMARK(BM_QImageFromData)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);  // Qt's image plugins for the second yardstick
    benchmark::Initialize(&argc, argv);
    if (!AllPicturesPresent()) {
        std::fprintf(stderr, "bench_pictures: the card pictures are not built into the program\n");
        return 1;
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (%d card pictures per iteration):\n", CardPictures);
    bench::PrintRatio(reporter, "LoadCardPicture vs TurboJPEG (target 1.2)", "BM_LoadCardPicture",
                      "BM_TurboJpegDecompress");
    bench::PrintRatio(reporter, "LoadCardPicture vs QImage::fromData", "BM_LoadCardPicture",
                      "BM_QImageFromData");
    bench::PrintRatio(reporter, "LoadPictureForRatio(2) vs TurboJPEG 2x", "BM_LoadPictureForRatio2",
                      "BM_TurboJpegDecompressDoubleSize");
    bench::PrintRatio(reporter, "double-size vs single-size decode", "BM_LoadPictureForRatio2",
                      "BM_LoadCardPicture");
    benchmark::Shutdown();
    return 0;
}
