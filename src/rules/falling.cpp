// Falling and rolling of loose objects (stones, diamonds, magic stones) and what their landing does.
//
// NewGravitace goes by FallGrid alone, never by the object: whatever a cell with FallGrid 2 or 3 holds is moved
// as a loose object. A creature or new amoeba that entered a cell keeps that cell's FallGrid, and the emptied
// cell above a magic wall keeps FallGrid 2, so such cells take part too; replays depend on it.

#include <cassert>

#include "rules/engine.h"

namespace zovuz {

namespace {

bool isEmpty(const PlayField& f, int x, int y) { return f.obj(x, y) == Obj::Empty; }

// Loose objects roll off every cell whose FallGrid is not 0: brick walls and other loose objects.
bool isRounded(const PlayField& f, int x, int y) { return f.fall(x, y) != Fall::Fixed; }

bool isMagicWall(const PlayField& f, int x, int y)
{
    return f.obj(x, y) == Obj::Wall && f.fall(x, y) == Fall::Fixed;
}

// What comes out under a working magic wall.
int throughMagicWall(int object)
{
    switch (object) {
    case Obj::Stone:
        return Obj::Diamond;
    case Obj::Diamond:
        return Obj::Stone;
    default:
        return Obj::MagicStone;
    }
}

// A firefly or butterfly turned by a magic stone heads the other way: 1 <-> 3, 2 <-> 4.
std::uint8_t reversedHeading(std::uint8_t heading) { return static_cast<std::uint8_t>((heading + 1) % 4 + 1); }

} // namespace

// The object in A goes to B and falls there; B is done for this tick, so it moves one cell per tick.
void Engine::moveLooseObject(int ax, int ay, int bx, int by)
{
    PlayField& f = m_field;
    f.obj(bx, by) = f.obj(ax, ay);
    f.fall(bx, by) = Fall::Falling;
    f.done(bx, by) = true;
    ClearField(ax, ay);
    PREKR(bx, by);
}

// Rolls the object in (ix, iy) off the rounded cell below it, left before right. False when both sides are blocked.
bool Engine::rollSideways(int ix, int iy)
{
    const PlayField& f = m_field;
    for (const int side : {-1, +1}) {
        if (isEmpty(f, ix + side, iy) && isEmpty(f, ix + side, iy + 1)) {
            moveLooseObject(ix, iy, ix + side, iy);
            return true;
        }
    }
    return false;
}

void Engine::NewGravitace(int ix, int iy)
{
    assert(m_field.inside(ix, iy));
    PlayField& f = m_field;
    const int bx = ix, by = iy + 1;

    if (f.fall(ix, iy) == Fall::Resting) {
        if (isEmpty(f, bx, by))
            moveLooseObject(ix, iy, bx, by); // it starts to fall and moves in this very tick
        else if (isRounded(f, bx, by))
            rollSideways(ix, iy);
        return;
    }
    if (f.fall(ix, iy) != Fall::Falling)
        return;

    if (isMagicWall(f, bx, by)) {
        if (f.MagicWallState == 0 || f.MagicWallState == 1) {
            if (f.MagicWallState == 0) {
                f.MagicWallState = 1;
                f.MagicWallStart = f.ElapsedTime;
                ShowMessage(Message::MagicWallStarts);
            }
            const int cy = iy + 2;
            if (isEmpty(f, ix, cy)) {
                f.obj(ix, cy) = static_cast<std::int16_t>(throughMagicWall(f.obj(ix, iy)));
                f.fall(ix, cy) = Fall::Falling;
                PREKR(ix, cy);
                f.done(ix, cy) = true;
            }
        }
        // The object has gone into the wall, also when the wall has worn out or the cell below it is taken.
        f.obj(ix, iy) = Obj::Empty;
        f.fall(ix, iy) = Fall::Fixed;
        PREKR(ix, iy);
        // The landing below still runs for the now empty cell: it is left with FallGrid 2 and sounds note 63.
    }

    if (isEmpty(f, bx, by)) {
        moveLooseObject(ix, iy, bx, by);
    } else if (isRounded(f, bx, by)) {
        Dopad(ix, iy);
        if (!rollSideways(ix, iy))
            f.fall(ix, iy) = Fall::Resting;
    } else {
        f.fall(ix, iy) = Fall::Resting;
        Dopad(ix, iy);
    }
}

void Engine::Dopad(int ix, int iy)
{
    assert(m_field.inside(ix, iy));
    PlayField& f = m_field;
    const int falling = f.obj(ix, iy);
    const int bx = ix, by = iy + 1;
    const int hit = f.obj(bx, by);

    if (falling == Obj::MagicStone) {
        // A magic stone never harms: it changes what it lands on.
        switch (hit) {
        case Obj::Firefly:
            f.obj(bx, by) = Obj::Butterfly;
            f.dir(bx, by) = reversedHeading(f.dir(bx, by));
            break;
        case Obj::Butterfly:
            f.obj(bx, by) = Obj::Firefly;
            f.dir(bx, by) = reversedHeading(f.dir(bx, by));
            break;
        case Obj::Wall:
            f.obj(bx, by) = Obj::Earth;
            f.fall(bx, by) = Fall::Fixed;
            break;
        case Obj::Amoeba:
            f.obj(bx, by) = Obj::Empty;
            f.fall(ix, iy) = Fall::Falling; // it falls on into the hole in the next tick
            break;
        case Obj::Stone:
            f.obj(bx, by) = Obj::Diamond;
            break;
        case Obj::Diamond:
            f.obj(bx, by) = Obj::Stone;
            break;
        default:
            return;
        }
        PREKR(bx, by);
        return;
    }

    switch (hit) {
    case Obj::Dog:
        if (falling == Obj::Diamond)
            ShowMessage(Message::DogCrushedByDiamond);
        else if (falling == Obj::Stone)
            ShowMessage(Message::DogCrushedByStone);
        Exploze(bx, by);
        return;
    case Obj::Firefly:
    case Obj::Butterfly:
    case Obj::Fly:
        Exploze(bx, by);
        return;
    default:
        break;
    }
    Drum drum = Drums::LandsElsewhere;
    if (falling == Obj::Diamond)
        drum = Drums::DiamondLands;
    else if (hit == Obj::Stone)
        drum = Drums::LandsOnStone;
    else if (hit == Obj::SteelWall)
        drum = Drums::LandsOnSteel;
    PlayNote(drum);
}

void Engine::ClearField(int ix, int iy)
{
    assert(m_field.inside(ix, iy));
    m_field.obj(ix, iy) = Obj::Empty;
    m_field.fall(ix, iy) = Fall::Fixed;
    PREKR(ix, iy);
}

} // namespace zovuz
