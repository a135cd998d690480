// Slime lets a resting loose object above it sink through into an empty cell below, with a chance set by the
// cave's permeability: 1 in 2^(8 - permeability) per tick, drawn only when the cells allow it.

#include <cassert>

#include "rules/engine.h"

namespace zovuz {

namespace {

constexpr int AlwaysPermeable = 8;

int sinkOutcomes(int permeability)
{
    // Permeability 8 and above still makes the one draw Nahoda(1), which always succeeds.
    return permeability >= AlwaysPermeable ? 1 : 1 << (AlwaysPermeable - permeability);
}

} // namespace

void Engine::Slime(int ix, int iy)
{
    assert(m_field.inside(ix, iy));
    PlayField& f = m_field;
    if (f.obj(ix, iy + 1) != Obj::Empty || f.fall(ix, iy - 1) != Fall::Resting || f.SlimePermeability <= 0)
        return;
    if (Nahoda(sinkOutcomes(f.SlimePermeability)) != 1)
        return;
    f.obj(ix, iy + 1) = f.obj(ix, iy - 1);
    f.fall(ix, iy + 1) = Fall::Falling;
    PREKR(ix, iy + 1);
    f.done(ix, iy + 1) = true;
    ClearField(ix, iy - 1);
}

} // namespace zovuz
