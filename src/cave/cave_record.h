#pragma once
// One cave, parsed: its numbers, texts and grid of tile letters (what each letter means: cave/tiles.h).

#include <array>
#include <string>

namespace zovuz {

// The grid has room for the largest cave a cave line can carry.
constexpr int MaxLineWidth = 81;
constexpr int MaxLineHeight = 51;
// The largest value one ValueChar holds, and so the longest text a length character announces.
constexpr int MaxValue = 190;
constexpr int MaxTextLength = 190;
// TimeLimit and DiamondsNeeded are stored in pieces that hold up to this.
constexpr int MaxSplitValue = 1909;

struct CaveRecord {
    int TimeLimit = 0;
    int DiamondPoints = 0;
    int DiamondPointsOpen = 0;
    int MagicWallTime = 0;
    int AmoebaTime = 0;
    int TileSet = 0;
    int DiamondsNeeded = 0;
    std::string Descr;
    std::string Name;
    int Height = 0;
    int Width = 0;
    std::array<char, MaxLineWidth * MaxLineHeight> Cells{}; // x varies fastest
    int SlimePermeability = 0;

    char cell(int x, int y) const { return Cells[x + MaxLineWidth * y]; }
    void setCell(int x, int y, char c) { Cells[x + MaxLineWidth * y] = c; }

    bool operator==(const CaveRecord&) const = default;
};

// The built-in cave every new cave starts from.
CaveRecord newCaveRecord();

// The amoeba turns to stone once it fills this many cells: Width x Height x 5 / 22, rounded up.
int amoebaLimit(int width, int height);

} // namespace zovuz
