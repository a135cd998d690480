#include "solver/position_score.h"

namespace zovuz::solver {

namespace {

constexpr double ExitRoute = 4e12;
constexpr double ExitOpen = 1e12;
constexpr double PerStepToExit = 1e3;
constexpr double NoWayToExit = 1e4; // steps counted for an open exit no dog can get to
constexpr double PerDiamondInReach = 1e6;
constexpr double PerCollectedDiamond = 1e4;
constexpr double PerAmoebaEdgeCell = 2e3;
constexpr double PerLostDog = 3e5;
// What a butterfly in reach is worth, in diamonds: its blast leaves up to nine, but it has to be crushed first.
constexpr double DiamondsPerButterfly = 2.0;

// A magic stone lies above (x, y), with nothing but empty cells and loose objects between.
bool magicStoneAbove(const PlayField& f, int x, int y)
{
    for (int above = y - 1; above >= 0; --above) {
        const int o = f.obj(x, above);
        if (o == Obj::MagicStone)
            return true;
        if (o != Obj::Empty && o != Obj::Earth && o != Obj::Stone && o != Obj::Diamond)
            return false;
    }
    return false;
}

// What a step into a cell costs on the way to an exit, or -1 where nothing ever passes.
constexpr int ThroughLoose = 8;
constexpr int ThroughCreature = 20;
int stepCost(const PlayField& f, int x, int y)
{
    switch (f.obj(x, y)) {
    case Obj::SteelWall:
    case Obj::Wall:
    case Obj::GrowingWallH:
    case Obj::GrowingWallV:
    case Obj::Slime:
        return -1;
    case Obj::Stone:
    case Obj::MagicStone:
        return ThroughLoose;
    case Obj::Diamond:
        return f.fall(x, y) == Fall::Falling ? ThroughLoose : 1;
    case Obj::Firefly:
    case Obj::Butterfly:
    case Obj::Fly:
    case Obj::Amoeba:
    case Obj::Explosion:
    case Obj::Dog:
        return ThroughCreature;
    default:
        return 1;
    }
}

} // namespace

bool isSteerable(const PlayField& f, int dog)
{
    const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
    return d.Alive && f.obj(d.X, d.Y) == Obj::Dog && (dog == f.ActiveDog || f.MultiDog);
}

bool anotherDogLives(const PlayField& f, int dog)
{
    if (!f.MultiDog)
        return false;
    for (int n = 1; n <= f.DogCount; ++n) {
        const DogRecord& d = f.Dogs[static_cast<std::size_t>(n)];
        if (n != dog && d.Alive && f.obj(d.X, d.Y) == Obj::Dog)
            return true;
    }
    return false;
}

int PositionScore::buildRoutes(const PlayField& f)
{
    const auto cells = static_cast<std::size_t>(f.Width * f.Height);
    m_cost.assign(cells, -1);
    m_buckets.resize(ThroughCreature + 1);
    int pending = 0;
    int exit = -1;
    for (int dog = 1; dog <= f.DogCount; ++dog) {
        if (!isSteerable(f, dog))
            continue;
        const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
        m_cost[static_cast<std::size_t>(d.X + f.Width * d.Y)] = 0;
        m_buckets[0].push_back({d.X, d.Y});
        ++pending;
    }
    // Dijkstra with a ring of buckets: every step costs at most ThroughCreature.
    for (int cost = 0; pending > 0; ++cost) {
        std::vector<CellPos>& bucket = m_buckets[static_cast<std::size_t>(cost % (ThroughCreature + 1))];
        for (std::size_t k = 0; k < bucket.size(); ++k) {
            const CellPos c = bucket[k];
            --pending;
            if (m_cost[static_cast<std::size_t>(c.x + f.Width * c.y)] != cost)
                continue;
            if (f.obj(c.x, c.y) == Obj::Exit) {
                if (exit < 0)
                    exit = cost;
                continue;
            }
            for (const Arrow a : {Arrow::Left, Arrow::Up, Arrow::Right, Arrow::Down}) {
                const int nx = c.x + stepOf(a).dx, ny = c.y + stepOf(a).dy;
                if (!f.inside(nx, ny))
                    continue;
                const int step = stepCost(f, nx, ny);
                if (step < 0)
                    continue;
                int& known = m_cost[static_cast<std::size_t>(nx + f.Width * ny)];
                if (known >= 0 && known <= cost + step)
                    continue;
                known = cost + step;
                m_buckets[static_cast<std::size_t>((cost + step) % (ThroughCreature + 1))].push_back({nx, ny});
                ++pending;
            }
        }
        bucket.clear();
    }
    return exit;
}

double PositionScore::diamondsInReach(const PlayField& f)
{
    // Walked to: each diamond once, whichever dog reaches it.
    m_walked.assign(static_cast<std::size_t>(f.Width * f.Height), false);
    int walked = 0;
    for (int dog = 1; dog <= f.DogCount; ++dog) {
        if (!isSteerable(f, dog))
            continue;
        const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
        m_walk.build(f, d.X, d.Y);
        for (const CellPos c : m_walk.reached()) {
            const auto i = static_cast<std::size_t>(c.x + f.Width * c.y);
            if (f.obj(c.x, c.y) == Obj::Diamond && !m_walked[i]) {
                m_walked[i] = true;
                ++walked;
            }
        }
    }
    int behindStones = 0;
    for (int y = 0; y < f.Height; ++y)
        for (int x = 0; x < f.Width; ++x) {
            const auto i = static_cast<std::size_t>(x + f.Width * y);
            behindStones += f.obj(x, y) == Obj::Diamond && !m_walked[i] && m_cost[i] >= 0;
        }
    return walked + 0.5 * behindStones + 0.5 * convertibleStones(f) + DiamondsPerButterfly * butterfliesInReach(f);
}

// Butterflies a dog can get to, moving what is in the way: each may be crushed into diamonds; so may a firefly
// that a magic stone above it can turn into a butterfly.
int PositionScore::butterfliesInReach(const PlayField& f) const
{
    int butterflies = 0;
    for (int y = 0; y < f.Height; ++y)
        for (int x = 0; x < f.Width; ++x) {
            const int o = f.obj(x, y);
            if (o != Obj::Butterfly && o != Obj::Firefly)
                continue;
            if (o == Obj::Firefly && !magicStoneAbove(f, x, y))
                continue;
            bool near = false;
            for (const Arrow a : {Arrow::Left, Arrow::Up, Arrow::Right, Arrow::Down}) {
                const int nx = x + stepOf(a).dx, ny = y + stepOf(a).dy;
                near = near || (f.inside(nx, ny) && m_cost[static_cast<std::size_t>(nx + f.Width * ny)] >= 0);
            }
            butterflies += near;
        }
    return butterflies;
}

// Stones in the unbroken column of loose objects under a magic stone: each turns into a diamond as the magic
// stone falls onto it.
int PositionScore::convertibleStones(const PlayField& f) const
{
    int stones = 0;
    for (int y = 0; y < f.Height; ++y)
        for (int x = 0; x < f.Width; ++x) {
            if (f.obj(x, y) != Obj::MagicStone)
                continue;
            int below = y + 1;
            while (below < f.Height && f.obj(x, below) == Obj::Empty)
                ++below;
            for (; below < f.Height && (f.obj(x, below) == Obj::Stone || f.obj(x, below) == Obj::Diamond); ++below)
                stones += f.obj(x, below) == Obj::Stone;
        }
    return stones;
}

// The cells an amoeba still growing may grow into: empty cells and earth beside it.
int PositionScore::amoebaEdge(const PlayField& f) const
{
    if (f.AmoebaState >= 2)
        return 0;
    int edge = 0;
    for (int y = 0; y < f.Height; ++y)
        for (int x = 0; x < f.Width; ++x) {
            const int o = f.obj(x, y);
            if ((o == Obj::Empty || o == Obj::Earth)
                && (f.obj(x - 1, y) == Obj::Amoeba || f.obj(x + 1, y) == Obj::Amoeba || f.obj(x, y - 1) == Obj::Amoeba
                    || f.obj(x, y + 1) == Obj::Amoeba))
                ++edge;
        }
    return edge;
}

double PositionScore::of(const PlayField& f)
{
    const int exit = buildRoutes(f);
    int lostDogs = 0;
    for (int n = 1; n <= f.DogCount; ++n)
        lostDogs += !f.Dogs[static_cast<std::size_t>(n)].Alive;
    const double route = (exit < 0 ? 0.0 : ExitRoute) - PerLostDog * lostDogs;
    if (f.ExitOpen)
        return route + ExitOpen - PerStepToExit * (exit < 0 ? NoWayToExit : exit);
    return route + PerDiamondInReach * (f.DiamondsCollected + diamondsInReach(f))
           + PerCollectedDiamond * f.DiamondsCollected - PerAmoebaEdgeCell * amoebaEdge(f);
}

} // namespace zovuz::solver
