#pragma once

// The count-down after a win: every 40 ms the time label loses one second and the points gain the bonus, until
// the time shown reaches 0. The edition decides what a step pays and on which steps its drum beat sounds.

#include "editions/edition.h"

namespace zovuz {

// The points one step pays: one per live dog (the dog in the exit counts), or one in editions that pay a
// second as a single point.
int countdownBonus(const Edition& edition, int liveDogs);

struct CountdownStep {
    int timeShown; // the time label after the step
    int points;    // the points after the step
    bool beat;     // the edition's count-down note sounds around this step (note-on before, note-off after)
};

// One step from the time shown and the points before it.
CountdownStep countdownStep(const Edition& edition, int timeShown, int points, int bonus);

} // namespace zovuz
