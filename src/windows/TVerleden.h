#pragma once
// The "MorvelinLijst.txt" window.

#include <QWidget>

namespace windows {

class TVerleden : public QWidget {
    Q_OBJECT
public:
    explicit TVerleden(QWidget* parent = nullptr);
};

}  // namespace windows
