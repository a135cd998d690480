#pragma once
// A gamepad as the game's inputs, through SDL's game-controller interface: the d-pad and the left stick for the
// directions, A for acting in place, X or B for the next dog, Start for the pause. Pads may come and go while
// the program runs. Without a pad, or where SDL cannot read joysticks at all, nothing happens and nothing is
// printed.

#include <QObject>
#include <QTimer>

#include <map>
#include <set>

#include "player/key_bindings.h"

namespace zovuz {

class Gamepad final : public QObject {
    Q_OBJECT

public:
    explicit Gamepad(QObject* parent = nullptr);
    ~Gamepad() override;
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // SDL's game-controller support started.
    bool available() const { return m_available; }
    int padCount() const { return static_cast<int>(m_pads.size()); }

    // Takes what SDL has seen since the last call; a timer calls it, the tests call it directly.
    void poll();

signals:
    // A control of a pad (a number that tells every control of every pad apart) went down or up.
    void inputChanged(int control, zovuz::GameInput input, bool down);
    // Any button of a pad went down.
    void buttonPressed();

private:
    void addPad(int deviceIndex);
    void removePad(int instance);
    void button(int instance, int button, bool down);
    void axis(int instance, int axis, int value);
    void setControl(int control, GameInput input, bool down);
    void pace();

    bool m_available = false;
    QTimer m_timer;
    std::map<int, void*> m_pads; // instance id -> SDL_GameController*
    std::set<int> m_down;        // controls held down
};

} // namespace zovuz
