// The captions of every window on screens of every scale: drawn on a screen
// scaled 1.5 or 2 times, a caption's letters are that much higher and wider
// than at scale 1, not the same small bitmap letters with wider gaps. The
// build runs this program at scale 1, 1.5 and 2.

#include "MainWindowFixture.h"
#include "windows/platformglue/QtFonts.h"
#include "windows/sidewindows/SpreadListWindow.h"
#include "windows/sidewindows/TrashWindow.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>

using testing::MainWindowFixture;

namespace {

// What the caption's pixels span, in the pixels of the image: the pixels
// that change when the control draws its text.
QRect Ink(QWidget* control, qreal ratio)
{
    auto draw = [control, ratio] {
        QImage image((QSizeF(control->size()) * ratio).toSize(), QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    auto* label = qobject_cast<QLabel*>(control);
    auto* button = qobject_cast<QAbstractButton*>(control);
    const QString text = label ? label->text() : button->text();
    const QImage with = draw();
    label ? label->setText(QString()) : button->setText(QString());
    const QImage without = draw();
    label ? label->setText(text) : button->setText(text);
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QString Describe(const QWidget* control)
{
    return QStringLiteral("%1/%2 in %3 %4px")
        .arg(control->window()->objectName(), control->objectName(),
             QFontInfo(control->font()).family())
        .arg(control->font().pixelSize());
}

}  // namespace

class CrispCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { windows::RegisterDesignFonts(); }

    void captionsScaleWithTheScreen()
    {
        MainWindowFixture fx;
        QList<QWidget*> windows{fx.form, testing::listWindow(), testing::oracleWindow(),
                                testing::magicCardWindow(), testing::helpWindow()};
        for (QWidget* w : windows)
            w->show();
        testing::listWindow()->btPrullenbakClick();
        windows << testing::listWindow()->trashWindow();
        QCoreApplication::processEvents();
        const qreal ratio = fx.form->devicePixelRatioF();
        qInfo("screen scale %g", ratio);

        int checked = 0;
        QStringList faults;
        for (QWidget* window : windows) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                auto* label = qobject_cast<QLabel*>(control);
                auto* button = qobject_cast<QAbstractButton*>(control);
                const QString text = label ? label->text() : button ? button->text() : QString();
                if (text.trimmed().size() < 3 || !control->isVisible())
                    continue;
                // On this screen, and the same control drawn one to one.
                const QRect scaled = Ink(control, ratio);
                const QRect single = Ink(control, 1.0);
                if (single.isEmpty())
                    continue;
                ++checked;
                const qreal high = qreal(scaled.height()) / single.height();
                const qreal wide = qreal(scaled.width()) / single.width();
                // Hinting rounds each size on its own: a pixel or two.
                auto near = [ratio](qreal got, int single) {
                    return qAbs(got * single - ratio * single) <= qMax(2.0, 0.15 * ratio * single);
                };
                if (!near(high, single.height()) || !near(wide, single.width()))
                    faults << QStringLiteral("%1 \"%2\": ink %3x%4 at %5, %6x%7 at 1")
                                  .arg(Describe(control), text)
                                  .arg(scaled.width())
                                  .arg(scaled.height())
                                  .arg(ratio)
                                  .arg(single.width())
                                  .arg(single.height());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(checked > 20);
    }
};

QTEST_MAIN(CrispCaptions)
#include "test_crisp_captions.moc"
