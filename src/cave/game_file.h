#pragma once
// The game files of editions 0.9 and 0.99, older than collections.
//
//   line 1     the game's name
//   line 2     one mark per possible first cave (code 64 + n)
//   per cave   "n---", name, description, ten header characters as in a cave line,
//              then the rows: in 0.9 one line per row followed by up to 20 cell
//              messages and an empty line; in 0.99 the rows follow the header on
//              the same line and there are no messages
//   last       "---END OF FILE" (0.9) or "-----" (0.99)
//
// 0.9 stores plain text ("*.tap"), 0.99 scrambles every line ("*.tp").

#include "cave/cave_record.h"
#include "editions/edition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovuz {

constexpr int MaxCellMessages = 20;

// A message shown when a dog steps onto cell (x, y); once, unless `everyTime`.
struct CellMessage {
    int x = 0;
    int y = 0;
    bool everyTime = false;
    std::string text;
};

struct GameFileCave {
    CaveRecord cave;
    std::vector<CellMessage> messages;
};

class GameFile {
public:
    // `contents` is the whole file; 0.99 lines are unscrambled here.
    GameFile(std::string_view contents, CaveStore store);

    const std::string& name() const;
    // Caves that may be played first, in the order of the marks.
    std::vector<int> startCaves() const;
    // The name of cave n as the start window lists it ("" when the game has no cave n).
    std::string caveName(int n) const;
    // Cave n; nullopt when the search meets the end marker (or the end of the file)
    // first: the game has no cave n and is won. Letters the edition does not know
    // read as empty cells; messages beyond 20 are ignored.
    std::optional<GameFileCave> cave(int n, const Edition& edition) const;
    // Every cave number that has a block, ascending.
    std::vector<int> caveNumbers() const;

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    // Index of the line "n---", or nullopt when the end marker or the file's end comes first.
    std::optional<std::size_t> findBlock(int n, bool stopAtEndMarker) const;
    bool isEndMarker(const std::string& line) const;

    std::vector<std::string> m_lines;
    CaveStore m_store;
};

std::optional<GameFile> readGameFile(const std::string& path, CaveStore store);

} // namespace zovuz
