#pragma once
// The "Help Info" window.

#include <QWidget>

namespace windows {

class THelpInfo : public QWidget {
    Q_OBJECT
public:
    explicit THelpInfo(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is shown already.
    void ShowWindow();
};

}  // namespace windows
