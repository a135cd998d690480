/*
 * Reads the game files of 0.9 and 0.99 as a list of lines, unscrambling the 0.99 lines once in the
 * constructor so every later query works on plain text. findBlock locates the "n---" head of a
 * cave. cave() rebuilds a cave line from that block's name, description, header and rows and hands
 * it to ParseCave, and caveNumbers collects every head. The store chosen at construction decides
 * the end marker and whether rows sit on lines of their own.
 */
#include "cave/game_file.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/kodovani.h"
#include "cave/tiles.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace zovuz {

namespace {

std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// For example, 7 gives "7---". findBlock compares whole lines against it, so a line "07---" never
// counts as cave 7.
std::string blockHead(int n)
{
    return std::to_string(n) + "---";
}

} // namespace

GameFile::GameFile(std::string_view contents, CaveStore store) : m_store(store)
{
    m_lines = splitLines(contents);
    if (store == CaveStore::ScrambledGameFile)
        for (std::string& line : m_lines)
            line = Decode(line);
}

const std::string& GameFile::name() const
{
    static const std::string none;
    return m_lines.empty() ? none : m_lines[0];
}

std::vector<int> GameFile::startCaves() const
{
    std::vector<int> caves;
    if (m_lines.size() > 1)
        for (unsigned char mark : m_lines[1])
            caves.push_back(int(mark) - 64);
    return caves;
}

bool GameFile::isEndMarker(const std::string& line) const
{
    // The 0.9 marker matches in any letter case; the 0.99 marker has no letters, so upper leaves
    // it as it is.
    return upper(line) == (m_store == CaveStore::PlainGameFile ? "---END OF FILE" : "-----");
}

std::optional<std::size_t> GameFile::findBlock(int n, bool stopAtEndMarker) const
{
    const std::string head = blockHead(n);
    // The first matching head wins. With stopAtEndMarker, a marker before it ends the search, so a
    // block placed after the marker is named by caveName but not returned by cave().
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i] == head)
            return i;
        if (stopAtEndMarker && isEndMarker(m_lines[i]))
            return std::nullopt;
    }
    return std::nullopt;
}

std::string GameFile::caveName(int n) const
{
    const auto at = findBlock(n, false);
    return at && *at + 1 < m_lines.size() ? m_lines[*at + 1] : std::string();
}

std::optional<GameFileCave> GameFile::cave(int n, const Edition& edition) const
{
    const auto at = findBlock(n, true);
    if (!at)
        return std::nullopt;
    std::size_t i = *at + 1;
    // Hands out the block's lines in order and an empty string past the file's end, so a truncated
    // block reads as empty texts and rows instead of failing.
    const auto next = [&]() -> std::string { return i < m_lines.size() ? m_lines[i++] : std::string(); };

    // Both texts are cut to MaxTextLength before their lengths are written with ValueChar in front
    // of them.
    const std::string name = next().substr(0, MaxTextLength);
    const std::string descr = next().substr(0, MaxTextLength);
    std::string header = next();
    // The same header as a cave line's; a cave line without its slime character reads it.
    std::string line = ValueChar(int(name.size())) + name + ValueChar(int(descr.size())) + descr;
    if (m_store == CaveStore::PlainGameFile) {
        // Only the first ten header characters are kept. Parsing this partial line gives the width
        // and height, which say how many row lines follow and how long each must be.
        line += header.substr(0, 10);
        const CaveRecord size = ParseCave(line, false);
        for (int y = 0; y < size.Height; ++y) {
            std::string row = next();
            // Short rows are padded with blanks and long ones cut, so each row adds exactly Width
            // characters.
            row.resize(std::size_t(size.Width), ' ');
            line += row;
        }
    } else {
        line += header;
    }

    GameFileCave result;
    result.cave = ParseCave(line, false);
    // Cells with a letter the edition does not know become '.', as the class comment promises.
    for (int y = 0; y < result.cave.Height; ++y)
        for (int x = 0; x < result.cave.Width; ++x)
            if (!knowsLetter(edition, result.cave.cell(x, y)))
                result.cave.setCell(x, y, Tile::Empty);

    if (m_store == CaveStore::PlainGameFile) {
        // Up to 20 message lines, ended by an empty line.
        while (i < m_lines.size()) {
            const std::string& message = m_lines[i++];
            if (message.empty())
                break;
            // Skipped lines are still consumed, so the loop keeps going until the empty line that
            // ends the block's messages.
            if (int(result.messages.size()) >= MaxCellMessages || message.size() < 3)
                continue;
            const int x = valueOf(message[0]), y = valueOf(message[1]);
            // A position character valueOf cannot read (negative), or a position outside the cave,
            // drops the message.
            if (x < 0 || y < 0 || x >= result.cave.Width || y >= result.cave.Height)
                continue;
            result.messages.push_back({x, y, message[2] == '_', message.substr(3)});
        }
    }
    return result;
}

std::vector<int> GameFile::caveNumbers() const
{
    std::set<int> numbers;
    for (const std::string& line : m_lines) {
        // A head needs at least one digit before "---". Up to three digits with no leading zero
        // are accepted, so "-----", "0---", "07---" and "1000---" are ignored. The set drops
        // repeats and sorts.
        if (line.size() < 4 || !line.ends_with("---"))
            continue;
        const std::string digits = line.substr(0, line.size() - 3);
        if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), ::isdigit) || digits[0] == '0')
            continue;
        numbers.insert(std::stoi(digits));
    }
    return {numbers.begin(), numbers.end()};
}

std::optional<GameFile> readGameFile(const std::string& path, CaveStore store)
{
    const auto contents = readWholeFile(path);
    if (!contents)
        return std::nullopt;
    // nullopt only when the file cannot be read; any contents that can be read build a GameFile.
    return GameFile(*contents, store);
}

} // namespace zovuz
