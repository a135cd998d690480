#pragma once
// The cave that play runs under an edition, from whichever file the edition keeps its caves in: a collection
// (current edition and 0.999) or a game file (0.99 and 0.9).
//
// Recordings are this tool's own proof for the older editions (their programs record nothing). A recording
// starts with the cave line in the edition's layout; for a 0.9 cave the cell messages follow the cells, each as
// a length character (ValueChar) and the message line of the game file (x, y, flag, text), so that a replay
// shows them as the game did. A cave line's reader ignores whatever follows its cells.

#include "cave/game_file.h"
#include "editions/edition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovuz::tool {

struct EditionCave {
    std::string line; // what the set-up reads and the recording starts with
    std::vector<CellMessage> messages;
};

struct EditionCaveResult {
    std::optional<EditionCave> cave; // nullopt when the file has no such cave
    std::string error;               // set when the file cannot be read
};

EditionCaveResult loadEditionCave(const std::string& path, int number, const Edition& edition);

// The cell messages carried after the cells of a recording's cave line (none for editions without them).
std::vector<CellMessage> messagesAfterCells(std::string_view caveLine, const Edition& edition);

} // namespace zovuz::tool
