#pragma once
// The "Orakel 1915" window.

#include <QWidget>

namespace windows {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

}  // namespace windows
