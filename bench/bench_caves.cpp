#include "bench_caves.h"

#include <random>

#include "cave/cave_line.h"

namespace zovuz::bench {

namespace {

constexpr int Width = 80;
constexpr int Height = 50;

// Fills rows [top, bottom) with letters drawn from `mix` (each letter as likely as its share of the string).
void fillBand(CaveRecord& cave, std::mt19937& random, int top, int bottom, const std::string& mix)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < Width; ++x)
            cave.setCell(x, y, mix[random() % mix.size()]);
}

void fillRow(CaveRecord& cave, int y, char letter, int every = 1, char other = '.')
{
    for (int x = 0; x < Width; ++x)
        cave.setCell(x, y, x % every == 0 ? letter : other);
}

} // namespace

std::string busyCaveLine()
{
    CaveRecord cave;
    cave.Width = Width;
    cave.Height = Height;
    cave.TimeLimit = 999;
    cave.DiamondsNeeded = 999;
    cave.DiamondPoints = 1;
    cave.DiamondPointsOpen = 2;
    cave.MagicWallTime = 150;
    cave.AmoebaTime = 5;
    cave.SlimePermeability = 6;
    cave.Name = "Busy";
    cave.Descr = "Everything moves.";

    // A fixed generator: every run benchmarks the same cave.
    std::mt19937 random(2026);
    // Stones and diamonds over open space and brick walls: they fall, pile up and roll.
    fillBand(cave, random, 0, 8, "RRRDD.....X;");
    fillRow(cave, 8, 'X', 4);
    // Creatures in open space.
    fillBand(cave, random, 9, 17, "..........FQUBOYLL;X");
    // A stream of stones onto a magic wall, with room below it for what comes through.
    fillBand(cave, random, 17, 19, "RRD..");
    fillRow(cave, 19, '.');
    fillRow(cave, 20, 'M', 1);
    fillBand(cave, random, 21, 27, "........L;");
    // Amoeba in earth and empty space.
    fillBand(cave, random, 27, 35, ";;;;;....A");
    // Growing walls in open rows.
    fillRow(cave, 35, 'E', 10);
    fillRow(cave, 36, '.');
    fillRow(cave, 37, 'V', 7);
    fillRow(cave, 38, '.');
    // Stones sinking through slime.
    fillBand(cave, random, 39, 42, "RRDK.");
    fillRow(cave, 42, 'S', 2, 'X');
    fillBand(cave, random, 43, 50, "......;FUL");

    for (int y = 0; y < Height; ++y) {
        cave.setCell(0, y, 'W');
        cave.setCell(Width - 1, y, 'W');
    }
    cave.setCell(40, 36, '1');
    cave.setCell(Width - 2, Height - 1, 'T');
    return CaveToLine(cave);
}

} // namespace zovuz::bench
