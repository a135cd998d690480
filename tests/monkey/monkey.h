#pragma once
// A monkey: random input to whatever windows are showing, the way a careless person at the keyboard and mouse
// would give it. Each step is one event: a key pressed or let go (arrows, Shift, Ctrl, Space, Tab, keypad
// digits, P, K, Enter, Escape, letters and a few editing keys), a click, double click or drag on a visible,
// enabled widget (a menu bar's or pop-up menu's item where it lands on one), a window's close box, or time
// passing. Key and mouse events enter through the window system's door, as a desktop delivers them: shortcuts,
// pop-up menus, modal windows and focus all see them as they would see a person's.
//
// Nothing here waits for the clock: an event is delivered at once, and time passes only when the monkey says so
// (timePasses), so that one seed gives one run.

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

#include "monkey_random.h"

class QWindow;

namespace zovuz::monkey {

class Monkey {
public:
    explicit Monkey(MonkeyRandom& random) : m_random(random) {}

    // Time passes: the program runs its timers this many times.
    std::function<void(int times)> timePasses;

    // Gives one random event.
    void step();
    // Forgets the keys and buttons held, without telling any window (its windows are gone).
    void forget();

    // The last events given, oldest first, to show with a failure.
    const std::deque<QString>& recentEvents() const { return m_recent; }
    // Every event is also written to standard error.
    void setVerbose(bool verbose) { m_verbose = verbose; }

    // A key of the keyboard the monkey presses (monkey.cpp lists them).
    struct Key;

private:

    void pressKey();
    void releaseKey();
    void typeKey();
    void sendKey(const Key& key, bool press);
    void click(Qt::MouseButton button, bool twice);
    void drag();
    void closeWindow();

    // A widget the pointer can reach now: in the open pop-up menu, else in the modal window, else in any window
    // shown. Mostly one a person would aim at (buttons, boxes, lists, menus), sometimes anything.
    QWidget* someWidget();
    // A point of the widget, in its coordinates: on one of its items for a menu or a menu bar.
    QPoint somePointIn(QWidget* widget);
    // Where the keyboard goes: the pop-up menu, else the modal window, else the active window.
    QWindow* keyboardWindow();
    void sendMouse(QWindow* window, QPoint global, QEvent::Type type, Qt::MouseButton button);
    void note(const QString& event);

    MonkeyRandom& m_random;
    std::vector<int> m_held;                 // indexes of the keys held down
    Qt::KeyboardModifiers m_modifiers;
    Qt::MouseButtons m_buttons;
    int m_timestamp = 0;
    QPointer<QWidget> m_lastWindow;          // the window last clicked
    std::deque<QString> m_recent;
    bool m_verbose = false;
};

} // namespace zovuz::monkey
