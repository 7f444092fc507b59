// The program's start on a real X server: the main window is mapped before
// its controls are built, the design fonts are registered on a second thread
// meanwhile, and the first frame that reaches the screen is the whole window,
// the same as the window shows once everything has settled.

#include "FakeDialogs.h"
#include "windows/mainwindow/MainWindow.h"
#include "windows/startup/BackgroundFontStart.h"
#include "windows/startup/FirstFrame.h"
#include "windows/startup/ProgramStart.h"
#include "windows/startup/ProgramWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

Display* XDisplay()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
}

bool IsMapped(QWidget& window)
{
    XSync(XDisplay(), False);
    XWindowAttributes attributes;
    return XGetWindowAttributes(XDisplay(), window.winId(), &attributes) &&
           attributes.map_state == IsViewable;
}

// The window's pixels as the X server shows them.
QImage OnScreen(QWidget& window)
{
    XSync(XDisplay(), False);
    XImage* image = XGetImage(XDisplay(), window.winId(), 0, 0, window.width(), window.height(),
                              AllPlanes, ZPixmap);
    if (!image)
        return {};
    const QImage copy = QImage(reinterpret_cast<const uchar*>(image->data), image->width,
                               image->height, image->bytes_per_line, QImage::Format_RGB32)
                            .copy();
    XDestroyImage(image);
    return copy;
}

// Keeps what a shown window showed on the screen once its first frame was
// there; watch from before anything is painted.
class FirstFrame {
public:
    explicit FirstFrame(QWidget& window)
    {
        windows::AfterFirstFrame(window, [this, &window] { frame_ = OnScreen(window); });
    }
    QImage Wait()
    {
        (void)QTest::qWaitFor([this] { return !frame_.isNull(); }, 5000);
        return frame_;
    }

private:
    QImage frame_;
};

QWidget* MainWindowOnShow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form1") && window->isVisible())
            return window;
    return nullptr;
}

}  // namespace

class StartShownTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QDir::setCurrent(work.path());
    }

    // The first test of the program: no design font is registered when the
    // start begins, as in the program.
    void mappedBeforeItsControlsAndFirstFrameComplete()
    {
        testing::FixedWorld world;
        windows::BackgroundFontStart fonts;
        bool mappedWithoutControls = false;
        std::unique_ptr<FirstFrame> firstFrame;
        const std::unique_ptr<windows::ProgramWindows> program = windows::StartProgram(&fonts, [&] {
            QWidget* window = MainWindowOnShow();
            QVERIFY(window);
            mappedWithoutControls =
                IsMapped(*window) && window->findChildren<QComboBox*>().isEmpty();
            firstFrame = std::make_unique<FirstFrame>(*window);
        });
        QVERIFY(mappedWithoutControls);
        const QImage first = firstFrame->Wait();
        QVERIFY(!first.isNull());
        QCOMPARE(first.size(),
                 QSize(windows::MainWindow::ClientWidth, windows::MainWindow::TenCardHeight));
        // Everything the start does afterwards (the icon, late events) leaves
        // the picture as it was.
        QTest::qWait(300);
        QCOMPARE(first, OnScreen(program->mainWindow()));
    }

    // Without a call to register, waiting ends at once; the font thread
    // ends with its owner either way.
    void waitingWithoutRegistering()
    {
        {
            windows::BackgroundFontStart fonts;
            fonts.Wait();
            fonts.Wait();
        }
        windows::BackgroundFontStart unused;
    }

private:
    QTemporaryDir work;
};

QTEST_MAIN(StartShownTest)
#include "test_start_shown.moc"
