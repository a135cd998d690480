#pragma once

// Shape1 of the start window: a blue filled oval that stands behind a button while the mouse button is held
// down on it, and off the window otherwise.

#include <QWidget>

namespace zovuz {

class BlueOval final : public QWidget {
public:
    explicit BlueOval(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zovuz
