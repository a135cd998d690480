/*
 * Builds an edition's starting cave line, from a collection or from a game-file cave with its cell
 * messages appended, and reads those messages back. Reading back assumes the cells end where
 * CaveToLine's output ends.
 */
#include "edition_cave.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"

#include <algorithm>

namespace zovuz::tool {

namespace {

constexpr std::size_t MessageHead = 3; // x, y and the repeat flag

std::string messagesTail(const std::vector<CellMessage>& messages)
{
    std::string tail;
    for (const CellMessage& m : messages) {
        // Caps the text so that the entry length (head plus text) stays within MaxValue and fits
        // in one ValueChar.
        const std::string text = m.text.substr(0, MaxValue - MessageHead);
        tail += ValueChar(static_cast<int>(MessageHead + text.size()));
        tail += ValueChar(m.x);
        tail += ValueChar(m.y);
        // For x=2, y=5 and every-time text "Hi", the entry is length 5, then x, y, '_' and "Hi",
        // six characters in all.
        tail += m.everyTime ? '_' : '.';
        tail += text;
    }
    return tail;
}

} // namespace

EditionCaveResult loadEditionCave(const std::string& path, int number, const Edition& edition)
{
    if (edition.caveStore == CaveStore::Collections) {
        // NewCavePath skips the read check.
        if (path != NewCavePath && !readWholeFile(path))
            return {std::nullopt, "cannot read collection " + path};
        std::string line = FetchCaveLine(path, number, edition.caveLineHasSlime);
        // An empty line means no such cave and no error.
        if (line.empty())
            return {};
        return {EditionCave{std::move(line), {}}, {}};
    }
    const std::optional<GameFile> file = readGameFile(path, edition.caveStore);
    if (!file)
        return {std::nullopt, "cannot read game file " + path};
    std::optional<GameFileCave> cave = file->cave(number, edition);
    if (!cave)
        return {};
    std::string line = CaveToLine(cave->cave, edition.caveLineHasSlime) + messagesTail(cave->messages);
    return {EditionCave{std::move(line), std::move(cave->messages)}, {}};
}

std::vector<CellMessage> messagesAfterCells(std::string_view caveLine, const Edition& edition)
{
    std::vector<CellMessage> messages;
    if (edition.caveStore != CaveStore::PlainGameFile)
        return messages;
    const CaveRecord cave = ParseCave(caveLine, edition.caveLineHasSlime);
    // Re-serialising the parsed cave gives the length of the cells, which is where the messages
    // start.
    std::size_t at = CaveToLine(cave, edition.caveLineHasSlime).size();
    while (at < caveLine.size() && messages.size() < std::size_t(MaxCellMessages)) {
        const int length = valueOf(caveLine[at]);
        // An entry too short to hold x, y and the flag, or one running past the end, ends the
        // scan.
        if (length < int(MessageHead) || at + 1 + std::size_t(length) > caveLine.size())
            break;
        const std::string_view entry = caveLine.substr(at + 1, std::size_t(length));
        const int x = valueOf(entry[0]), y = valueOf(entry[1]);
        // Entries outside the cave are dropped, yet still stepped over.
        if (x >= 0 && y >= 0 && x < cave.Width && y < cave.Height)
            messages.push_back({x, y, entry[2] == '_', std::string(entry.substr(MessageHead))});
        at += 1 + std::size_t(length);
    }
    return messages;
}

} // namespace zovuz::tool
