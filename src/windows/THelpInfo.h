#pragma once
// The "Help Info" window.

#include <QWidget>

namespace windows {

class THelpInfo : public QWidget {
    Q_OBJECT
public:
    explicit THelpInfo(QWidget* parent = nullptr);
};

}  // namespace windows
