/*
 * Reads and writes collection files: a name line with start-cave marks, an author-and-description
 * line, a starting-points line, cave lines ending in "---NN", and a final congratulation line.
 * Lines are decoded on reading and encoded on writing, which ends every line with CRLF.
 * parseCollection works on whole contents, while readCollectionHeader and readCongratulation
 * stream through forEachDecodedLine; writes go through writeFileAtomically.
 */
#include "cave/collection_file.h"

#include "cave/cave_line.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zovuz {

namespace {

constexpr char kMarkBase = 64; // cave n is marked by the character 64 + n

// Splits "length character, text, rest" as lines 1 and 2 store it.
std::pair<std::string, std::string> splitCounted(std::string_view line)
{
    if (line.empty())
        return {};
    // A length below "A" counts as 0 and one past the end takes what is there: "Dabcdef" gives
    // "abc" and "def".
    const int length = std::max(valueOf(line.front()), 0);
    line.remove_prefix(1);
    const auto n = std::min<std::size_t>(length, line.size());
    return {std::string(line.substr(0, n)), std::string(line.substr(n))};
}

// The congratulation, given the decoded last line and its index among the file's lines.
std::string congratulationOf(std::size_t lastIndex, const std::string& lastLine)
{
    // A final line past the three header lines that ends in a cave number is a cave, so the
    // default congratulation is used; any other last line is itself the text.
    constexpr std::size_t FirstCaveLine = 3;
    if (lastIndex >= FirstCaveLine && caveNumberOfEntry(lastLine) >= 1)
        return std::string(DefaultCongratulation);
    return lastLine;
}

std::string counted(const std::string& text)
{
    const std::string cut = text.substr(0, MaxTextLength);
    return ValueChar(int(cut.size())) + cut;
}

} // namespace

long Collection::startingPoints() const
{
    long value = 0;
    // Only leading digits count, capped at 99999 at every step so a long run cannot overflow:
    // "1500pts" gives 1500, "x12" gives 0, "1234567" gives 99999.
    for (char c : points) {
        if (c < '0' || c > '9')
            break;
        value = std::min(value * 10 + (c - '0'), 99999L);
    }
    return value;
}

std::vector<int> Collection::startCaves() const
{
    std::vector<int> result;
    for (int n = 1; n <= caveCount; ++n)
        if (startMarks[n])
            result.push_back(n);
    return result;
}

std::vector<std::string> splitLines(std::string_view contents)
{
    std::vector<std::string> lines;
    while (!contents.empty()) {
        // A "\r" before each "\n" is dropped, so CRLF and LF files split alike; a trailing newline
        // adds no empty last line, but empty lines in the middle are kept.
        const auto end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        contents.remove_prefix(end + 1);
    }
    return lines;
}

Collection parseCollection(std::string_view contents)
{
    Collection c;
    const std::vector<std::string> lines = splitLines(contents);
    // Missing header lines decode as empty, so a short or empty file still parses.
    const auto decoded = [&](std::size_t i) { return i < lines.size() ? Decode(lines[i]) : std::string(); };

    auto [name, marks] = splitCounted(decoded(0));
    c.name = std::move(name);
    for (unsigned char m : marks) {
        const int n = int(m) - kMarkBase;
        if (n >= 1 && n <= MaxCaves)
            c.startMarks[n] = true;
    }
    auto [author, description] = splitCounted(decoded(1));
    c.author = std::move(author);
    c.description = std::move(description);
    c.points = decoded(2);

    // Lines without a valid suffix are skipped and the suffix is cut off; a later line with the
    // same number replaces an earlier one, unlike FetchCaveLine, which keeps the first. caveCount
    // is the highest number seen.
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string line = Decode(lines[i]);
        const int n = caveNumberOfEntry(line);
        if (n < 1)
            continue;
        c.caves[n] = line.substr(0, line.size() - 5);
        c.caveCount = std::max(c.caveCount, n);
    }
    if (!lines.empty())
        c.congratulation = congratulationOf(lines.size() - 1, Decode(lines.back()));
    return c;
}

std::string serializeCollection(const Collection& c)
{
    // Cave 1 is always marked as a start, even when its flag is off or the collection is empty.
    const int count = std::clamp(c.caveCount, 0, MaxCaves);
    std::string nameLine = counted(c.name);
    for (int n = 1; n <= count; ++n)
        if (n == 1 || c.startMarks[n])
            nameLine += static_cast<char>(kMarkBase + n);
    if (count == 0)
        nameLine += static_cast<char>(kMarkBase + 1);

    std::vector<std::string> plain;
    plain.push_back(nameLine);
    plain.push_back(counted(c.author) + c.description);
    // Points go through startingPoints, so "0150x" is written as "150".
    plain.push_back(std::to_string(c.startingPoints()));
    for (int n = 1; n <= count; ++n)
        plain.push_back(c.caves[n] + caveSuffix(n));
    plain.push_back(c.congratulation);

    std::string out;
    for (const std::string& line : plain)
        out += Encode(line) + "\r\n";
    return out;
}

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::error_code ec;
    // The error_code overload of is_directory does not throw, so a missing path goes on to fail at
    // the open instead.
    if (std::filesystem::is_directory(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(buffer).str();
}

std::optional<Collection> readCollection(const std::string& path)
{
    const auto contents = readWholeFile(path);
    if (!contents)
        return std::nullopt;
    return parseCollection(*contents);
}

SaveResult writeCollection(const std::string& path, const Collection& collection)
{
    return writeFileAtomically(path, serializeCollection(collection));
}

CollectionHeader parseCollectionHeader(const std::vector<std::string>& decodedLines)
{
    CollectionHeader h;
    const auto line = [&](std::size_t i) { return i < decodedLines.size() ? decodedLines[i] : std::string(); };
    auto [name, marks] = splitCounted(line(0));
    h.name = std::move(name);
    for (unsigned char m : marks)
        h.startCaves.push_back(int(m) - kMarkBase);
    auto [author, description] = splitCounted(line(1));
    h.author = std::move(author);
    h.description = std::move(description);
    h.points = line(2);
    return h;
}

std::optional<CollectionHeader> readCollectionHeader(const std::string& path)
{
    std::vector<std::string> lines;
    const bool opened = forEachDecodedLine(path, [&](const std::string& line) {
        lines.push_back(line);
        return lines.size() < 3;
    });
    if (!opened)
        return std::nullopt;
    return parseCollectionHeader(lines);
}

std::string readCollectionName(const std::string& path)
{
    const auto header = readCollectionHeader(path);
    return header ? header->name : std::string();
}

std::string readCongratulation(const std::string& path)
{
    // The game plays the first line that ends with a cave's number as that cave: the last line is a cave when
    // no line before it ends with the same number.
    std::string last;
    std::size_t count = 0;
    // caveNumberOfEntry returns 0..99, so n indexes the array directly; lines without a number
    // share slot 0.
    std::array<bool, 100> numberSeen{};
    bool lastIsFirstOfItsNumber = false;
    forEachDecodedLine(path, [&](const std::string& line) {
        const int n = caveNumberOfEntry(line);
        lastIsFirstOfItsNumber = !numberSeen[static_cast<std::size_t>(n)];
        numberSeen[static_cast<std::size_t>(n)] = true;
        last = line;
        ++count;
        return true;
    });
    // A last line that repeats an earlier number is never played as a cave, so it is returned as
    // the congratulation; otherwise congratulationOf decides.
    if (count == 0 || !lastIsFirstOfItsNumber)
        return last;
    return congratulationOf(count - 1, last);
}

bool forEachDecodedLine(const std::string& path, const std::function<bool(const std::string&)>& visit)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    // getline drops the "\n" and the "\r" of a CRLF line is removed here; a visitor returning
    // false stops the reading.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!visit(Decode(line)))
            break;
    }
    return true;
}

Collection newCollection(bool withSlime)
{
    Collection c;
    c.name = utf8ToCp1250("Nepojmenovaná sada");
    c.author = "Ty";
    c.description = "Tady bude popis";
    c.points = "1500";
    c.caveCount = 1;
    c.caves[1] = NewCaveLine(withSlime);
    c.startMarks[1] = true;
    c.congratulation = DefaultCongratulation;
    return c;
}

} // namespace zovuz
