/*
 * Pays a won cave's remaining time one second per call. countdownStep works out the next shown
 * time, the points and whether a beat sounds, and payCountdownSecond applies that to the counter
 * and the points.
 */
#include "rules/win_countdown.h"

#include "rules/engine.h"

namespace zovuz {

int countdownBonus(const Edition& edition, int liveDogs)
{
    return edition.countdownPaysPerDog ? liveDogs : 1;
}

CountdownStep countdownStep(const Edition& edition, int timeShown, int points, int bonus)
{
    const int timeAfter = timeShown - 1;
    bool beat = false;
    switch (edition.countdownBeat) {
    case CountdownBeat::EveryStep:
        beat = true;
        break;
    // For example, shown time 7 and points 120: EveryStep beats, TimeLeftEven beats because 6 is
    // even, and PointsBeforeOdd stays silent because 120 is even.
    case CountdownBeat::TimeLeftEven:
        beat = timeAfter % 2 == 0;
        break;
    case CountdownBeat::PointsBeforeOdd:
        beat = points % 2 != 0;
        break;
    case CountdownBeat::Never:
        break;
    }
    return {timeAfter, points + bonus, beat && edition.sound};
}

bool Engine::payCountdownSecond()
{
    // A win with no whole second left pays nothing.
    if (m_shownTime <= 0)
        return false;
    const CountdownStep step = countdownStep(m_edition, m_shownTime, m_field.Body, m_countdownBonus);
    // The note sounds only while the counter and the points change.
    if (step.beat)
        m_view.noteOn(m_edition.countdownNote, CountdownVelocity);
    m_shownTime = step.timeShown;
    m_view.showCounter(Counter::Time, m_shownTime);
    setPoints(step.points);
    if (step.beat)
        m_view.noteOff(m_edition.countdownNote);
    return true;
}

} // namespace zovuz
