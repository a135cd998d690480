#pragma once
// Small caves that look hopeless but can be won: the check must leave them unproven, and the search must win
// them. Drawn on one line, rows separated by "|" (test_cave.h's rowsOf).

#include <vector>

namespace zovuz::test {

struct WinnableCave {
    const char* name;
    const char* drawing;
    int needed; // diamonds needed
};

inline const std::vector<WinnableCave>& winnableAfterAll()
{
    static const std::vector<WinnableCave> caves = {
        // A stone dropped on the butterfly leaves six diamonds (the steel below stays).
        {"DiamondsOnlyFromAButterfly", "WWWWWWWW|W1;;R;;W|W;;;;;;W|W;;.B.TW|WWWWWWWW", 6},
        // Stones fall through the magic wall at once and come out as diamonds.
        {"DiamondsOnlyFromAMagicWall", "WWWWWWWW|W1;RRR;W|W;;...;W|W;;MMM;W|W;;...;W|W;;;;;TW|WWWWWWWW", 3},
        // The dog standing on the amoeba's only free side makes it suffocate into a diamond.
        {"DiamondsOnlyFromAmoeba", "WWWWWWWW|W1;;;;;W|W;;XAX;W|W;;;W;TW|WWWWWWWW", 1},
        // The magic stone falls on the stone and turns it into a diamond.
        {"DiamondFromAMagicStoneOnAStone", "WWWWWWWW|W1;K;;;W|W;;.;;;W|W;;R;;;W|W;;;;;TW|WWWWWWWW", 1},
        // A butterfly diagonally across a steel corner touches the amoeba under it at once, and its blast leaves
        // a diamond in the dog's region.
        {"ButterflyAcrossASteelCorner", "WWWWWWW|W1;;;TW|W;;;;WW|WWWWWBW|WWWWWAW|WWWWWWW", 1},
        // The exit lies behind brick walls; a stone dropped on the firefly beside them blasts them open.
        {"ExitBehindBricksAFireflyOpens", "WWWWWWWW|W1;;RX.W|W;;;;XTW|W;;;QXWW|WWWWWWWW", 0},
        // The stone dropped on dog 2 blasts the bricks open for dog 1.
        {"ExitBehindBricksACrushedDogOpens", "WWWWWWWWWW|W1;;;;R;;W|W;;;;;;;;W|W;;;;;2XXW|W;;;;;XXTW|WWWWWWWWWW", 0},
    };
    return caves;
}

} // namespace zovuz::test
