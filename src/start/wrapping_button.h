#pragma once

// A push button whose caption breaks onto a second line when it is wider than the button ("Přehrát záznam" on a
// button 67 pixels wide), while text() keeps the caption as it is.

#include <QPushButton>

namespace zovuz {

class WrappingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zovuz
