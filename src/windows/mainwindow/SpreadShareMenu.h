#pragma once
// The main window's context menu for sharing and keeping the spread: copy
// it as a picture, save the picture in a file, print it with its reading
// text. Opened by the right mouse button on the window's background or a
// card, by the Menu key and by Shift+F10; each item also has its own key.

#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QPrinter;
class QWidget;

namespace windows {

class MainWindow;

class SpreadShareMenu : public QObject {
    Q_OBJECT
public:
    explicit SpreadShareMenu(MainWindow* form);

    QMenu* menu() const { return menu_; }
    QAction* copyAction() const { return copy_; }
    QAction* saveAction() const { return save_; }
    QAction* printAction() const { return print_; }

    void CopyPicture();
    void SavePicture();
    void PrintReading();

    // Opens the menu at a point of the screen.
    void ShowMenuAt(const QPoint& globalPos);

    // The print dialog: true when the user chose to print. Tests replace it;
    // nullptr restores the platform's own dialog.
    using PrintDialogRunner = bool (*)(QPrinter& printer, QWidget* parent);
    static void SetPrintDialogRunner(PrintDialogRunner runner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMenuByKey();

    MainWindow* form_;
    QMenu* menu_;
    QAction* copy_;
    QAction* save_;
    QAction* print_;
};

}  // namespace windows
