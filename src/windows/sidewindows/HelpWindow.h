#pragma once
// The "Help Info" window: the help text about the whole program in a
// scrollable box, with "Sluiten" to put it away. The text may be edited
// while the program runs; it is never saved.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace windows {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The window shows itself centred over `mainWindow`.
    explicit HelpWindow(const QWidget& mainWindow, QWidget* parent = nullptr);

    static constexpr int ClientWidth = 476;
    static constexpr int ClientHeight = 613;

    // Where the help text travels inside the program (UTF-8).
    static const char* const HelpTextResource;
    // The help text as built into the program; empty when it is absent.
    static QString BuiltInHelpText();

    // Shows the window without making it modal, or brings it to the front
    // when it is shown already.
    void ShowWindow();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    const QWidget& mainWindow_;
};

}  // namespace windows
