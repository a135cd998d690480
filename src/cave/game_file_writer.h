#pragma once
// Writing the game files of editions 0.9 and 0.99 in the layout GameFile reads (game_file.h): the game's name,
// the marks of the caves that may be played first, a block per cave and the end marker. 0.9 writes plain text
// with each row on a line of its own and the cave's messages after the rows; 0.99 writes the header and all rows
// on one line, scrambles every line, and has no messages.

#include "cave/atomic_file.h"
#include "cave/game_file.h"

#include <string>
#include <vector>

namespace zovuz {

struct GameFileContents {
    std::string name;
    std::vector<int> startCaves;     // in the order of their marks
    std::vector<GameFileCave> caves; // cave n is caves[n - 1]
};

// The file's text, lines ended by CR LF. `store` is PlainGameFile or ScrambledGameFile.
std::string serializeGameFile(const GameFileContents& game, CaveStore store);

// Writes atomically: on failure the old file is untouched and the reason is returned.
SaveResult writeGameFile(const std::string& path, const GameFileContents& game, CaveStore store);

} // namespace zovuz
