/*
 * Builds the line list of a 0.9 or 0.99 game file from a GameFileContents and joins the lines with
 * CR LF, scrambling each one for 0.99. writeGameFile only hands that text to writeFileAtomically.
 * Blocks are numbered by position, so caves[0] is written as "1---".
 */
#include "cave/game_file_writer.h"

#include "cave/cave_line.h"
#include "cave/kodovani.h"

namespace zovuz {

namespace {

// As many characters as GameFile::cave takes from a 0.9 header line.
constexpr std::size_t HeaderLength = 10;

// What a message line begins with for a message shown only once; "_" marks one shown every time.
constexpr char ShownOnce = '.';

// The header characters and the cells of a cave: the cave line without its texts.
std::string headerAndCells(const CaveRecord& cave)
{
    const std::string line = CaveToLine(cave, false);
    // A cave line holds the name's length character, the name, the description's length character
    // and the description. For example, a two-character name gives descrAt = 3, and a
    // four-character description then cuts the line at 3 + 1 + 4 = 8.
    const std::size_t descrAt = 1 + static_cast<std::size_t>(valueOf(line[0]));
    return line.substr(descrAt + 1 + static_cast<std::size_t>(valueOf(line[descrAt])));
}

} // namespace

std::string serializeGameFile(const GameFileContents& game, CaveStore store)
{
    const bool plain = store == CaveStore::PlainGameFile;
    std::vector<std::string> lines;
    lines.push_back(game.name);
    std::string marks;
    for (const int n : game.startCaves)
        marks += static_cast<char>(64 + n);
    lines.push_back(marks);

    for (std::size_t i = 0; i < game.caves.size(); ++i) {
        const CaveRecord& cave = game.caves[i].cave;
        lines.push_back(std::to_string(i + 1) + "---");
        lines.push_back(cave.Name.substr(0, MaxTextLength));
        lines.push_back(cave.Descr.substr(0, MaxTextLength));
        const std::string rest = headerAndCells(cave);
        if (!plain) {
            lines.push_back(rest);
            continue;
        }
        lines.push_back(rest.substr(0, HeaderLength));
        // The first header character holds the width. The cells after the header are cut into rows
        // of that width, and a width of 0 writes no row lines.
        const auto width = static_cast<std::size_t>(valueOf(rest[0]));
        for (std::size_t at = HeaderLength; width > 0 && at < rest.size(); at += width)
            lines.push_back(rest.substr(at, width));
        for (const CellMessage& message : game.caves[i].messages) {
            std::string line{ValueChar(message.x), ValueChar(message.y), message.everyTime ? '_' : ShownOnce};
            lines.push_back(line + message.text);
        }
        // The empty line ends the message list, where the reader's message loop stops.
        lines.emplace_back();
    }
    lines.emplace_back(plain ? "---END OF FILE" : "-----");

    std::string out;
    // One random source serves every line of this file.
    SystemScrambleRandom random;
    for (const std::string& line : lines) {
        out += plain ? line : Encode(line, random);
        out += "\r\n";
    }
    return out;
}

SaveResult writeGameFile(const std::string& path, const GameFileContents& game, CaveStore store)
{
    return writeFileAtomically(path, serializeGameFile(game, store));
}

} // namespace zovuz
