#pragma once

// A timer of the game window that a modal box can hold. Qt keeps delivering timer events inside the nested event
// loop of a modal box, so every box shown while the game runs pauses the timers, and the game goes on when the
// box closes. A timer started or stopped while paused takes effect when the pause ends.

#include <QTimer>

namespace zovuz {

class PausableTimer {
public:
    PausableTimer(int intervalMs, Qt::TimerType type);

    template <typename Receiver, typename Slot>
    void connect(Receiver* receiver, Slot slot)
    {
        QObject::connect(&m_timer, &QTimer::timeout, receiver, slot);
    }

    void start();
    void stop();
    // Started and not stopped (whether or not a pause holds it).
    bool isRunning() const { return m_wanted; }
    // Actually firing now.
    bool isFiring() const { return m_timer.isActive(); }
    void pause();
    void resume();

    QTimer& timer() { return m_timer; }

private:
    QTimer m_timer;
    bool m_wanted = false;
    int m_pauses = 0;
};

} // namespace zovuz
