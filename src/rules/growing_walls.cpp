// Growing walls extend into every empty neighbour along their axis, one cell per tick: the new cell is done for
// this tick, so the pass does not grow it again when it reaches it. Earth, a cell a creature has just left (-1)
// and everything else stop them. The new cell keeps its FallGrid and DirGrid.

#include "rules/engine.h"

namespace zovuz {

namespace {

void growInto(Engine& engine, int x, int y, int wall)
{
    PlayField& f = engine.field();
    if (f.obj(x, y) != Obj::Empty)
        return;
    f.obj(x, y) = static_cast<std::int16_t>(wall);
    engine.PREKR(x, y);
    f.done(x, y) = true;
}

} // namespace

void Engine::GrowingWallH(int x, int y)
{
    growInto(*this, x - 1, y, Obj::GrowingWallH);
    growInto(*this, x + 1, y, Obj::GrowingWallH);
}

void Engine::GrowingWallV(int x, int y)
{
    growInto(*this, x, y - 1, Obj::GrowingWallV);
    growInto(*this, x, y + 1, Obj::GrowingWallV);
}

} // namespace zovuz
