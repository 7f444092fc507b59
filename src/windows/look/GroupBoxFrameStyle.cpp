#include "windows/look/GroupBoxFrameStyle.h"

#include "windows/look/WindowLook.h"
#include "windows/platformglue/QtStyle.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace windows {
namespace {

const char FusionFramePicture[] = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// Fusion's own distances: the frame's picture keeps 6 pixels of each edge
// unstretched, and the frame starts 3 pixels below the title.
constexpr int FrameEdge = 6;
constexpr int FrameTopMargin = 3;

}  // namespace

GroupBoxFrameStyle::GroupBoxFrameStyle(QStyle* baseStyle) : QProxyStyle(baseStyle) {}

bool GroupBoxFrameStyle::DrawsOwnGroupBoxFrame() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
           !FramePicture().isNull();
}

const QPixmap& GroupBoxFrameStyle::FramePicture() const
{
    if (!framePictureRead_) {
        framePictureRead_ = true;
        const QImage picture = ReadPng(QString::fromLatin1(FusionFramePicture));
        if (!picture.isNull())
            framePicture_ = QPixmap::fromImage(picture);
    }
    return framePicture_;
}

void GroupBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || !DrawsOwnGroupBoxFrame()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts the frame: below the title line, or just below the
    // top edge of a box that has neither title nor check box.
    int topMargin = FrameTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                          option->fontMetrics.height());
    const QRect frame = option->rect.adjusted(0, topMargin, 0, 0);
    const QMargins edges(FrameEdge, FrameEdge, FrameEdge, FrameEdge);
    qDrawBorderPixmap(painter, frame, edges, FramePicture());
}

void InstallGroupBoxFrameStyle()
{
    QApplication::setStyle(new GroupBoxFrameStyle(ProgramBaseStyle()));
}

}  // namespace windows
