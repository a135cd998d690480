// The amoeba's end of the tick. The tick collects the cells it may grow into during the main pass and grows it
// after the pass; here, for each amoeba cell the final pass meets, the amoeba turns to stone once it has grown
// too large, or into diamonds when it had nowhere to grow in this tick. At the end of the tick it speeds up.

#include <cassert>

#include "rules/engine.h"

namespace zovuz {

namespace {

constexpr int AmoebaSlow = 0, AmoebaFast = 1, AmoebaStone = 2, AmoebaSuffocated = 3;

// The limit is 5/22 of the cave's cells; compared in whole numbers so that no rounding creeps in.
bool reachedSizeLimit(int count, int width, int height) { return 22 * count >= 5 * width * height; }

} // namespace

void Engine::AmoebaFinalStep(int x, int y)
{
    assert(m_field.inside(x, y));
    PlayField& f = m_field;
    if (f.AmoebaState == AmoebaStone) {
        f.obj(x, y) = Obj::Stone;
        f.fall(x, y) = Fall::Resting;
        PREKR(x, y);
        return;
    }
    if (f.AmoebaCandidates.empty()) {
        f.obj(x, y) = Obj::Diamond;
        f.fall(x, y) = Fall::Resting;
        PREKR(x, y);
        if (f.AmoebaState != AmoebaSuffocated) {
            ShowMessage(Message::AmoebaSuffocates);
            f.AmoebaState = AmoebaSuffocated;
        }
    }
    // A cell that has just turned into a diamond still counts against the limit.
    ++f.AmoebaCount;
    if (reachedSizeLimit(f.AmoebaCount, f.Width, f.Height)) {
        f.AmoebaState = AmoebaStone;
        ShowMessage(Message::AmoebaTurnsToStone);
    }
}

void Engine::AmoebaSpeedUp()
{
    PlayField& f = m_field;
    if (!f.AmoebaCandidates.empty() && f.AmoebaState == AmoebaSlow && f.ElapsedTime > f.AmoebaTime) {
        f.AmoebaState = AmoebaFast;
        ShowMessage(Message::AmoebaSpeedsUp);
    }
}

} // namespace zovuz
