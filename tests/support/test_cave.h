#pragma once
// Caves drawn as text for the tests of every layer: rows of tile letters with the cave's numbers.

#include <string>
#include <vector>

#include "cave/cave_record.h"

namespace zovuz::test {

// The numbers and texts of a test cave. The defaults keep the clock, the amoeba and the magic wall out of the way
// and the exit closed (99 diamonds needed); a test that needs other numbers says so.
struct CaveSettings {
    int timeLimit = 500;
    int diamondsNeeded = 99;
    int diamondPoints = 5;
    int diamondPointsOpen = 9;
    int magicWallTime = 20;
    int amoebaTime = 150;
    int slimePermeability = 0;
    int tileSet = 0;
    std::string name = "Zkušební komnata";      // UTF-8
    std::string description = "Popis komnaty"; // UTF-8
};

// A cave drawn as text: its rows and its numbers.
struct CaveDrawing {
    std::vector<std::string> rows;
    CaveSettings settings = {};
};

// The cave of `rows` (every row as long as the first; the cells beyond hold NUL).
CaveRecord caveRecord(const std::vector<std::string>& rows, const CaveSettings& settings = {});

// The rows of a cave drawn on one line, separated by "|" (for tables of small caves).
std::vector<std::string> rowsOf(const std::string& drawing);

// Its cave line (code page 1250), with or without the slime character (edition 0.999's lines have none).
std::string caveLine(const std::vector<std::string>& rows, const CaveSettings& settings = {}, bool withSlime = true);
std::string caveLine(const CaveDrawing& cave, bool withSlime = true);

} // namespace zovuz::test
