#pragma once
// The application's style, with one change that the eye cannot see: Fusion's
// group box frame comes from a picture in Qt's resources, and Qt's usual way
// of reading that picture wakes every image-format plugin (and the SVG and
// JPEG libraries behind them) just to learn that none of them reads PNG
// better than Qt itself. Here the same picture is read by Qt's own PNG
// reader directly and drawn in the same place, so the first frame does not
// wait for plugins that only saving a spread needs.

#include <QProxyStyle>

namespace windows {

class GroupBoxFrameStyle : public QProxyStyle {
public:
    // Wraps the style the application would have had (baseStyle 0), or the
    // given one.
    explicit GroupBoxFrameStyle(QStyle* baseStyle = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool DrawsOwnGroupBoxFrame() const;
    const QPixmap& FramePicture() const;

    mutable QPixmap framePicture_;
    mutable bool framePictureRead_ = false;
};

// Makes GroupBoxFrameStyle the application's style. Call once, after the
// QApplication exists and before the first window is created.
void InstallGroupBoxFrameStyle();

}  // namespace windows
