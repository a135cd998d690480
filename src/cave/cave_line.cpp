/*
 * Converts caves between the one-line text form and CaveRecord, builds the built-in new cave, and
 * finds cave N in a collection file by its "---NN" suffix. LineReader consumes the line from the
 * front and yields 0 or short text when it runs out, so ParseCave never fails; CaveToLine clamps
 * every field first so its output parses back.
 */
#include "cave/cave_line.h"

#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"
#include "cave/tiles.h"

#include <algorithm>

namespace zovuz {

namespace {

// Reads the line from the front; past its end every character reads as "".
class LineReader {
public:
    explicit LineReader(std::string_view line) : m_rest(line) {}

    // A header number; a character below "A" (or none at all) reads as 0.
    int number()
    {
        if (m_rest.empty())
            return 0;
        const int v = valueOf(m_rest.front());
        m_rest.remove_prefix(1);
        // Characters below "A" give negative values and read as 0; for example "@" gives -1, read
        // as 0.
        return std::max(v, 0);
    }

    std::string text(int length)
    {
        // A length past the end is cut to what is left, so a truncated line gives a short text
        // rather than an error.
        const auto n = std::min<std::size_t>(length, m_rest.size());
        std::string t(m_rest.substr(0, n));
        m_rest.remove_prefix(n);
        return t;
    }

    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

std::string cut(const std::string& text)
{
    return text.substr(0, MaxTextLength);
}

char clampedValueChar(int v, int high = MaxValue)
{
    return ValueChar(std::clamp(v, 0, high));
}

std::string buildNewCaveLine()
{
    std::string line = "A" + utf8ToCp1250("NNepojmenovaná") + "K" + utf8ToCp1250("Nepopsaná.") + "_UPAAAAUsC";
    // The grid is 30 x 20: steel-wall rows at top and bottom, and 18 rows of earth framed by "W",
    // with "1" at (2,2) and the exit replacing the right wall at (29,18). With the 36 header bytes
    // that makes 636.
    const std::string top(30, Tile::SteelWall);
    const std::string inner = "W" + std::string(28, Tile::Earth) + "W";
    line += top;
    for (int y = 1; y <= 18; ++y) {
        std::string row = inner;
        if (y == 2)
            row[2] = '1';
        if (y == 18)
            row[29] = Tile::Exit;
        line += row;
    }
    line += top;
    return line;
}

} // namespace

CaveRecord ParseCave(std::string_view line, bool withSlime)
{
    CaveRecord cave;
    LineReader in(line);
    if (withSlime)
        cave.SlimePermeability = in.number();
    cave.Name = in.text(in.number());
    cave.Descr = in.text(in.number());
    cave.Width = std::min(in.number(), MaxLineWidth);
    cave.Height = std::min(in.number(), MaxLineHeight);
    // Example: TimeLimit 150 and DiamondsNeeded 12 are written as c2 = 15, c3 = 0*10 + 2 = 2, c4 =
    // 1; here TimeLimit = 10*15 + 2/10 = 150 and DiamondsNeeded = 10*1 + 2%10 = 12.
    const int c2 = in.number();
    const int c3 = in.number();
    const int c4 = in.number();
    // c3 above 99 is malformed and could read as up to 1919; no line holds more than 1909
    cave.TimeLimit = std::min(10 * c2 + c3 / 10, MaxSplitValue);
    cave.DiamondsNeeded = 10 * c4 + c3 % 10;
    cave.DiamondPoints = in.number();
    cave.DiamondPointsOpen = in.number();
    cave.MagicWallTime = in.number();
    cave.AmoebaTime = in.number();
    cave.TileSet = in.number();

    const std::string_view cells = in.rest();
    std::size_t k = 0;
    for (int y = 0; y < cave.Height; ++y)
        for (int x = 0; x < cave.Width; ++x, ++k)
            cave.setCell(x, y, k < cells.size() ? cells[k] : ' ');
    return cave;
}

std::string CaveToLine(const CaveRecord& cave, bool withSlime)
{
    const std::string name = cut(cave.Name);
    const std::string descr = cut(cave.Descr);
    // Clamping keeps each value within what its characters hold; TimeLimit 2000, for example, is
    // written as 1909.
    const int width = std::clamp(cave.Width, 0, MaxLineWidth);
    const int height = std::clamp(cave.Height, 0, MaxLineHeight);
    const int time = std::clamp(cave.TimeLimit, 0, MaxSplitValue);
    const int diamonds = std::clamp(cave.DiamondsNeeded, 0, MaxSplitValue);

    std::string line;
    // 13 header characters besides the texts: slime, two lengths, width, height, three
    // time/diamond pieces and five values.
    line.reserve(name.size() + descr.size() + 13 + width * height);
    if (withSlime)
        line += clampedValueChar(cave.SlimePermeability);
    line += ValueChar(int(name.size()));
    line += name;
    line += ValueChar(int(descr.size()));
    line += descr;
    line += ValueChar(width);
    line += ValueChar(height);
    line += ValueChar(time / 10);
    line += ValueChar((time % 10) * 10 + diamonds % 10);
    line += ValueChar(diamonds / 10);
    line += clampedValueChar(cave.DiamondPoints);
    line += clampedValueChar(cave.DiamondPointsOpen);
    line += clampedValueChar(cave.MagicWallTime);
    line += clampedValueChar(cave.AmoebaTime);
    line += clampedValueChar(cave.TileSet);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            line += cave.cell(x, y);
    return line;
}

const std::string& NewCaveLine(bool withSlime)
{
    static const std::string full = buildNewCaveLine();
    static const std::string noSlime = full.substr(1);
    return withSlime ? full : noSlime;
}

std::string caveSuffix(int number)
{
    // Pads to two digits: 7 gives "---07" and 12 gives "---12"; from 100 up all digits are kept.
    std::string digits = std::to_string(number);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return "---" + digits;
}

int caveNumberOfEntry(std::string_view line)
{
    // Only the last five characters count: "abc---07" gives 7, "---7" is too short and gives 0,
    // and "---00" gives 0 just like no number.
    if (line.size() < 5)
        return 0;
    const std::string_view tail = line.substr(line.size() - 5);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (tail.substr(0, 3) != "---" || !digit(tail[3]) || !digit(tail[4]))
        return 0;
    return (tail[3] - '0') * 10 + (tail[4] - '0');
}

std::string FetchCaveLine(const std::string& path, int number, bool withSlime)
{
    if (path == NewCavePath)
        return NewCaveLine(withSlime);
    const std::string target = caveSuffix(number);
    std::string found;
    // Returning false stops the reading at the first match, so a later line with the same suffix
    // is never reached; an unreadable file leaves found empty.
    forEachDecodedLine(path, [&](const std::string& decoded) {
        if (decoded.size() >= target.size() && decoded.ends_with(target)) {
            found = decoded;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace zovuz
