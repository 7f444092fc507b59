#include "windows/look/GradientPanel.h"

#include <QPainter>
#include <algorithm>

namespace windows {

GradientPanel::GradientPanel(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted below; nothing of the parent needs to show
    // through first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientPanel::setColors(const QColor& from, const QColor& to, int bandCount)
{
    from_ = from;
    to_ = to;
    bandCount_ = std::max(1, bandCount);
    update();
}

QColor GradientPanel::bandColor(int band) const
{
    if (bandCount_ == 1)
        return from_;
    band = std::clamp(band, 0, bandCount_ - 1);
    const int last = bandCount_ - 1;
    auto step = [band, last](int from, int to) { return from + (to - from) * band / last; };
    return QColor(step(from_.red(), to_.red()), step(from_.green(), to_.green()),
                  step(from_.blue(), to_.blue()));
}

void GradientPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int h = height();
    for (int band = 0; band < bandCount_; ++band) {
        // Integer band edges: the bands tile the height without gaps even
        // when it is not a multiple of the band count.
        const int top = band * h / bandCount_;
        const int bottom = (band + 1) * h / bandCount_;
        if (bottom > top)
            painter.fillRect(0, top, width(), bottom - top, bandColor(band));
    }
}

}  // namespace windows
