// Creatures. Fireflies (6) keep a wall on their left, butterflies (7) on their right; flies (15) fly straight on
// and pick a new direction at random when blocked. A creature enters only empty cells (code 0).
//
// A creature that acts stores its heading times ten, so that the pass does not move it again when it reaches
// the creature's new cell; the cell it left holds -1 until the final pass empties it. Both cells are redrawn by
// the final pass, which also divides the heading back.

#include <array>
#include <cassert>

#include "rules/engine.h"

namespace zovuz {

namespace {

struct Step {
    int dx;
    int dy;
};

constexpr Step Left{-1, 0}, Right{1, 0}, Above{0, -1}, Below{0, 1};

// One heading of a wall follower: the cell on its wall side (taking it turns the creature towards that side),
// the cell straight ahead, and the heading it turns to on the spot when both are taken.
struct WallFollowerMove {
    Step side;
    int sideHeading;
    Step ahead;
    int blockedHeading;
};

// Headings 1..4 (index 0..3). Heading 1 travels left, 2 up, 3 right, 4 down.
constexpr std::array<WallFollowerMove, 4> FireflyMoves{{
    {Below, 4, Left, 2},
    {Left, 1, Above, 3},
    {Above, 2, Right, 4},
    {Right, 3, Below, 1},
}};

constexpr std::array<WallFollowerMove, 4> ButterflyMoves{{
    {Above, 2, Left, 4},
    {Right, 3, Above, 1},
    {Below, 4, Right, 2},
    {Left, 1, Below, 3},
}};

// The fly's own coding: 1 up, 2 right, 3 down, 4 left.
constexpr std::array<Step, 5> FlySteps{{{0, 0}, Above, Right, Below, Left}};

bool isFree(const PlayField& f, int x, int y) { return f.obj(x, y) == Obj::Empty; }

void moveCreature(PlayField& f, int x, int y, Step step, int heading)
{
    const int nx = x + step.dx, ny = y + step.dy;
    f.obj(nx, ny) = f.obj(x, y);
    f.dir(nx, ny) = static_cast<std::uint8_t>(10 * heading);
    f.obj(x, y) = Obj::Vacated;
    f.dir(x, y) = 0;
}

void turnCreature(PlayField& f, int x, int y, int heading) { f.dir(x, y) = static_cast<std::uint8_t>(10 * heading); }

void followWall(PlayField& f, int x, int y, const WallFollowerMove& move, int heading)
{
    if (isFree(f, x + move.side.dx, y + move.side.dy))
        moveCreature(f, x, y, move.side, move.sideHeading);
    else if (isFree(f, x + move.ahead.dx, y + move.ahead.dy))
        moveCreature(f, x, y, move.ahead, heading);
    else
        turnCreature(f, x, y, move.blockedHeading);
}

bool touchesDogOrAmoeba(const PlayField& f, int x, int y)
{
    for (const Step s : {Right, Left, Above, Below}) {
        const int o = f.obj(x + s.dx, y + s.dy);
        if (o == Obj::Dog || o == Obj::Amoeba)
            return true;
    }
    return false;
}

} // namespace

void Engine::Potvory(int ix, int iy)
{
    assert(m_field.inside(ix, iy));
    PlayField& f = m_field;
    const int heading = f.dir(ix, iy);
    // A creature that already acted in this tick holds ten times its heading and is left alone.
    if (heading < 1 || heading > 4)
        return;
    const auto index = static_cast<std::size_t>(heading - 1);

    switch (f.obj(ix, iy)) {
    case Obj::Firefly:
        followWall(f, ix, iy, FireflyMoves[index], heading);
        break;
    case Obj::Butterfly:
        followWall(f, ix, iy, ButterflyMoves[index], heading);
        break;
    case Obj::Fly: {
        const Step ahead = FlySteps[static_cast<std::size_t>(heading)];
        if (isFree(f, ix + ahead.dx, iy + ahead.dy))
            moveCreature(f, ix, iy, ahead, heading);
        else
            turnCreature(f, ix, iy, MouchaS(ix, iy, heading)); // the fly waits this tick
        break;
    }
    default:
        break;
    }
}

int Engine::MouchaS(int ix, int iy, int Sm)
{
    assert(m_field.inside(ix, iy) && Sm >= 1 && Sm <= 4);
    const PlayField& f = m_field;
    std::array<bool, 5> marked{};
    marked[4] = isFree(f, ix - 1, iy);
    marked[2] = isFree(f, ix + 1, iy);
    marked[1] = isFree(f, ix, iy - 1);
    marked[3] = isFree(f, ix, iy + 1);
    int count = 0, only = 1;
    for (int d = 1; d <= 4; ++d) {
        if (marked[static_cast<std::size_t>(d)]) {
            ++count;
            only = d;
        }
    }
    if (count == 0)
        return 1;
    if (count == 1)
        return only; // a dead end: possibly straight back

    // Never straight back while another way is open; draw until a marked direction comes up. Every draw is
    // recorded. A replayed line that has run out would give 1 for ever, so then the lowest marked way is taken.
    marked[static_cast<std::size_t>(1 + (Sm + 1) % 4)] = false;
    for (;;) {
        if (replayLineRanOut()) {
            for (int d = 1; d <= 4; ++d)
                if (marked[static_cast<std::size_t>(d)])
                    return d;
        }
        const int r = Nahoda(4);
        if (r >= 1 && r <= 4 && marked[static_cast<std::size_t>(r)])
            return r;
    }
}

void Engine::ContactTest(int x, int y)
{
    assert(m_field.inside(x, y));
    const PlayField& f = m_field;
    const int o = f.obj(x, y);
    if ((o == Obj::Firefly || o == Obj::Butterfly || o == Obj::Fly) && touchesDogOrAmoeba(f, x, y))
        Exploze(x, y);
}

} // namespace zovuz
