#pragma once
// A panel that paints a vertical gradient as a number of horizontal bands of
// stepped colour, from one colour at the top to another at the bottom. The
// bands are painted flat, so the gradient looks like the old printed colour
// cards the Orakel window imitates, not a smooth modern blend.

#include <QColor>
#include <QWidget>

namespace windows {

class GradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit GradientPanel(QWidget* parent = nullptr);

    void setColors(const QColor& from, const QColor& to, int bandCount);
    QColor colorFrom() const { return from_; }
    QColor colorTo() const { return to_; }
    int colorCount() const { return bandCount_; }

    // The colour of band `band` (0 at the top .. colorCount() - 1 at the
    // bottom): the first band is colorFrom(), the last one colorTo().
    QColor bandColor(int band) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor from_ = Qt::white;
    QColor to_ = Qt::black;
    int bandCount_ = 64;
};

}  // namespace windows
