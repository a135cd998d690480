/*
 * Wraps a QTimer with a nesting pause count and a wanted flag; the timer fires only while it is
 * wanted and no pause is held.
 */
#include "game/pausable_timer.h"

namespace zovuz {

PausableTimer::PausableTimer(int intervalMs, Qt::TimerType type)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(type);
}

void PausableTimer::start()
{
    m_wanted = true;
    if (m_pauses == 0)
        m_timer.start();
}

void PausableTimer::stop()
{
    m_wanted = false;
    m_timer.stop();
}

void PausableTimer::pause()
{
    if (m_pauses++ == 0)
        m_timer.stop();
}

void PausableTimer::resume()
{
    // A resume with no pause held does nothing, and only the last resume restarts the timer.
    if (m_pauses > 0 && --m_pauses == 0 && m_wanted)
        m_timer.start();
}

} // namespace zovuz
