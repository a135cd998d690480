#include "rules/win_countdown.h"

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

} // namespace zovuz
