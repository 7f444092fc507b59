// Renders the program's SVG icon into the PNG sizes that the hicolor theme
// wants, or checks that the committed PNGs still match the SVG (so that an
// edit of the drawing is not shipped with stale bitmaps).
//
//   icon-render <icon.svg> <png-folder>          writes <size>.png
//   icon-render --check <icon.svg> <png-folder>  exit 1 when a PNG differs

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// Antialiasing may differ by a step or two between Qt releases; a changed
// drawing moves whole shapes and differs by far more.
constexpr int kTolerance = 6;

QImage render(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

int largestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max({worst, std::abs(qRed(pa[x]) - qRed(pb[x])),
                              std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                              std::abs(qBlue(pa[x]) - qBlue(pb[x])),
                              std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
        }
    }
    return worst;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool check = !args.isEmpty() && args.first() == QLatin1String("--check");
    if (check)
        args.removeFirst();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: icon-render [--check] <icon.svg> <png-folder>\n");
        return 2;
    }

    QSvgRenderer svg(args.at(0));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a drawing QtSvg can render\n", qPrintable(args.at(0)));
        return 2;
    }
    const QDir folder(args.at(1));
    if (!check && !folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: cannot create the folder\n", qPrintable(args.at(1)));
        return 2;
    }

    int failures = 0;
    for (const int size : kSizes) {
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(size));
        const QImage fresh = render(svg, size);
        if (!check) {
            if (!fresh.save(path, "PNG")) {
                std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
                return 2;
            }
            continue;
        }
        const QImage stored = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (stored.isNull()) {
            std::fprintf(stderr, "%s: missing or unreadable\n", qPrintable(path));
            ++failures;
        } else if (stored.size() != fresh.size()) {
            std::fprintf(stderr, "%s: is %dx%d, expected %dx%d\n", qPrintable(path), stored.width(),
                         stored.height(), size, size);
            ++failures;
        } else if (const int diff = largestDifference(stored, fresh); diff > kTolerance) {
            std::fprintf(stderr,
                         "%s: differs from the SVG by up to %d per channel; "
                         "re-render with the render-icons target\n",
                         qPrintable(path), diff);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
