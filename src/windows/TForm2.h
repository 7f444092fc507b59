#pragma once
// The "Orakel 1915" window.

#include <QWidget>

namespace windows {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is shown already.
    void ShowWindow();
};

}  // namespace windows
