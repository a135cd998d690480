#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

#include "cave/object_codes.h"
#include "rules/offset_grid.h"

namespace zovuz {

// Largest cave a cave line can carry; the grids have room for it plus its border ring.
inline constexpr int MaxFieldWidth = 81;
inline constexpr int MaxFieldHeight = 51;
inline constexpr int MaxDogs = 9;

struct DogRecord {
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    bool Alive = false;
};

struct CellPos {
    int x = 0;
    int y = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// The dogs and the counters of the running cave: everything of the play field but its grids and the scratch of
// a single tick, so that an engine snapshot copies them as one value.
struct PlayFieldCounters {
    std::array<DogRecord, MaxDogs + 1> Dogs{}; // index n is dog n; 0 unused

    int Width = 0;
    int Height = 0;
    int TimeLimit = 0;
    double ElapsedTime = 0.0; // grows by 0.1 per tick, compared as it stands
    int DiamondsNeeded = 0;
    int DiamondsCollected = 0;
    int DiamondValue = 0;
    int DiamondPointsOpen = 0;
    bool ExitOpen = true; // true until the first set-up, so that no exit opens before a cave exists
    int MagicWallTime = 0;
    int MagicWallState = 0; // 0 dormant, 1 working, 2 worn out
    double MagicWallStart = 0.0;
    int AmoebaTime = 0;
    int AmoebaState = 0; // 0 slow, 1 fast, 2 turned to stone, 3 suffocated
    int SlimePermeability = 0;
    int DogCount = 0;
    int ActiveDog = 1;
    bool MultiDog = false;
    int DirectionKey = 0; // 0, or 37..40 for left, up, right, down
    int ActionKey = 0;    // 0 or 1
    int IdleTicks = 0;
    int Body = 0; // the player's points, carried from cave to cave
};

// The state of the running cave. Plain data: the engine and the rules read and write it directly.
// The grids keep their fixed bounds whatever the cave's size; a set-up writes only the cave and its ring.
struct PlayField : PlayFieldCounters {
    OffsetGrid<std::int16_t, -2, 81, -2, 51> ObjectGrid;
    OffsetGrid<std::uint8_t, -2, 81, -2, 51> FallGrid;
    OffsetGrid<std::uint8_t, -1, 80, -1, 50> DirGrid;
    OffsetGrid<bool, 0, 80, 0, 50> DoneGrid;

    // Per tick: every cell the amoeba may grow into, in the order the main pass found them (no upper limit),
    // and the number of amoeba cells the final pass has met so far.
    std::vector<CellPos> AmoebaCandidates;
    int AmoebaCount = 0;

    PlayField() { AmoebaCandidates.reserve(MaxFieldWidth * MaxFieldHeight); }

    // Short forms for the rules.
    std::int16_t& obj(int x, int y) { return ObjectGrid(x, y); }
    std::int16_t obj(int x, int y) const { return ObjectGrid(x, y); }
    std::uint8_t& fall(int x, int y) { return FallGrid(x, y); }
    std::uint8_t fall(int x, int y) const { return FallGrid(x, y); }
    std::uint8_t& dir(int x, int y) { return DirGrid(x, y); }
    std::uint8_t dir(int x, int y) const { return DirGrid(x, y); }
    bool& done(int x, int y) { return DoneGrid(x, y); }
    bool done(int x, int y) const { return DoneGrid(x, y); }

    // A cell of the cave itself, not of its border ring or beyond.
    bool inside(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }

    DogRecord& activeDog()
    {
        assert(ActiveDog >= 1 && ActiveDog <= MaxDogs);
        return Dogs[static_cast<std::size_t>(ActiveDog)];
    }
    const DogRecord& activeDog() const
    {
        assert(ActiveDog >= 1 && ActiveDog <= MaxDogs);
        return Dogs[static_cast<std::size_t>(ActiveDog)];
    }
};

} // namespace zovuz
