// Growing walls extend into every empty neighbour along their axis, one cell per tick: the new cell is done for
// this tick, so the pass does not grow it again when it reaches it. Earth, a cell a creature has just left (-1)
// and everything else stop them. The new cell keeps its FallGrid and DirGrid.

#include <cassert>

#include "rules/engine.h"

namespace zovuz {

void Engine::growInto(int x, int y, int wall)
{
    PlayField& f = m_field;
    if (f.obj(x, y) != Obj::Empty)
        return;
    f.obj(x, y) = static_cast<std::int16_t>(wall);
    PREKR(x, y);
    f.done(x, y) = true;
}

void Engine::GrowingWallH(int x, int y)
{
    assert(m_field.inside(x, y));
    growInto(x - 1, y, Obj::GrowingWallH);
    growInto(x + 1, y, Obj::GrowingWallH);
}

void Engine::GrowingWallV(int x, int y)
{
    assert(m_field.inside(x, y));
    growInto(x, y - 1, Obj::GrowingWallV);
    growInto(x, y + 1, Obj::GrowingWallV);
}

} // namespace zovuz
