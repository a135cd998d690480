/*
 * Turns text drawings into caves. rowsOf splits a one-line drawing at '|', caveRecord copies the
 * settings and each character into the record's cells, and both caveLine overloads pass the record
 * to CaveToLine.
 */
#include "test_cave.h"

#include "cave/cave_line.h"
#include "cave/cp1250.h"

namespace zovuz::test {

CaveRecord caveRecord(const std::vector<std::string>& rows, const CaveSettings& settings)
{
    CaveRecord cave;
    cave.TimeLimit = settings.timeLimit;
    cave.DiamondsNeeded = settings.diamondsNeeded;
    cave.DiamondPoints = settings.diamondPoints;
    cave.DiamondPointsOpen = settings.diamondPointsOpen;
    cave.MagicWallTime = settings.magicWallTime;
    cave.AmoebaTime = settings.amoebaTime;
    cave.SlimePermeability = settings.slimePermeability;
    cave.TileSet = settings.tileSet;
    // The texts are stored converted from UTF-8 to code page 1250.
    cave.Name = utf8ToCp1250(settings.name);
    cave.Descr = utf8ToCp1250(settings.description);
    cave.Height = static_cast<int>(rows.size());
    // The width comes from the first row alone, so every row must be at least that long. No rows
    // gives a 0x0 cave.
    cave.Width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (int y = 0; y < cave.Height; ++y)
        for (int x = 0; x < cave.Width; ++x)
            cave.setCell(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    return cave;
}

std::vector<std::string> rowsOf(const std::string& drawing)
{
    // Starting with one empty row means "" yields one empty row, and "ab|" yields "ab" followed by
    // "".
    std::vector<std::string> rows(1);
    for (const char c : drawing) {
        if (c == '|')
            rows.emplace_back();
        else
            rows.back() += c;
    }
    return rows;
}

std::string caveLine(const std::vector<std::string>& rows, const CaveSettings& settings, bool withSlime)
{
    return CaveToLine(caveRecord(rows, settings), withSlime);
}

std::string caveLine(const CaveDrawing& cave, bool withSlime)
{
    return caveLine(cave.rows, cave.settings, withSlime);
}

} // namespace zovuz::test
