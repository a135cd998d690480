// zovuz-tool pack: turns the readable source of a collection into its .tp file (or of an older edition's game
// file into that file). PackHelp below is the source format as a writer of caves reads it; every key it names is
// checked here against what the editors keep, so a source that packs gives a file every window can open and play.

#include "commands.h"

#include "cave/cave_line.h"
#include "cave/cave_record.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/game_file_writer.h"
#include "cave/tiles.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <set>
#include <sstream>

namespace zovuz::tool {

namespace {

// Map bounds, checked by mapRow and endMap: each row is 19 to 80 letters long, and a map has 11 to
// 50 rows.
constexpr int MinWidth = 19, MaxWidth = 80;
constexpr int MinHeight = 11, MaxHeight = 50;
// The upper limit for the collection's "points:". The value is stored back as decimal text.
constexpr long MaxStartingPoints = 99999;
constexpr int MaxMessageCell = 49; // a message's cell is stored as a ValueChar from 0 to 49

// A fault, together with the source line it is reported against. Parsing stops at the first one.
struct SourceError {
    int line;
    std::string message;
};

// An inclusive range: number() rejects values below low or above high.
struct Range {
    long low, high;
};

// Removes spaces and tabs from both ends. An all-blank line gives an empty string, which line()
// treats as blank.
std::string trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The cave being read, with what its keys have said so far.
struct CaveSource {
    CaveRecord record;
    std::vector<CellMessage> messages;
    // The line of the "cave:" header. endCave reports whole-cave faults against this line rather
    // than the line where the cave ended.
    int headerLine = 0;
    // Records "start: yes". Cave 1 becomes a starting cave whether or not this is set.
    bool start = false;
    // Set when the required keys appear; endCave refuses a cave that lacks any of them.
    bool haveTime = false, haveDiamonds = false, haveMap = false;
    // The keys this cave has already given, used to reject duplicates. "message:" is never added,
    // since a cave may have several. endCave also reads this set to see whether magic and amoeba
    // were given.
    std::set<std::string> keysSeen;
};

// What a source packs to: a collection, or a game file of edition 0.9 or 0.99.
struct PackedSource {
    // Both are filled on every parse, and runPack writes only the one the edition's store calls
    // for.
    Collection collection;
    GameFileContents game;
};

// Reads a source line by line as a small state machine. Outside any cave, keys go to
// collectionKey. After "cave:" they go to caveKey. After "map:" every non-blank line is a map row
// until a blank line. Each step returns the first fault it meets, and parse passes that fault up
// unchanged.
class SourceParser {
public:
    explicit SourceParser(const Edition& edition) : m_edition(edition) {}
    std::optional<SourceError> parse(std::string_view text, PackedSource& out);

private:
    std::optional<SourceError> line(int number, const std::string& text);
    std::optional<SourceError> collectionKey(const std::string& key, const std::string& value);
    std::optional<SourceError> caveKey(const std::string& key, const std::string& value);
    std::optional<SourceError> message(const std::string& value);
    std::optional<SourceError> mapRow(const std::string& row);
    std::optional<SourceError> endMap();
    std::optional<SourceError> endCave();
    std::optional<SourceError> number(const std::string& key, const std::string& value, Range range, long& out);
    std::optional<SourceError> text(const std::string& key, const std::string& value, std::string& out);
    // Faults carry m_line, so a step must set m_line first when it reports against a line other
    // than the current one.
    SourceError error(std::string message) const { return {m_line, std::move(message)}; }
    // Every store other than Collections is a game file, of edition 0.99 or 0.9.
    bool gameFile() const { return m_edition.caveStore != CaveStore::Collections; }
    std::string editionName() const { return "edition " + std::string(m_edition.toolName); }

    const Edition& m_edition;
    Collection m_collection;
    GameFileContents m_game;
    // The collection keys already given. It is used both to reject duplicates and to check the
    // required keys at the end.
    std::set<std::string> m_collectionKeys;
    // The cave being read, or empty outside any cave. When it holds a cave, line() sends keys to
    // caveKey.
    std::optional<CaveSource> m_cave;
    // True from "map:" until the blank line that ends the map.
    bool m_inMap = false;
    int m_line = 0;
};

std::optional<SourceError> SourceParser::parse(std::string_view text, PackedSource& out)
{
    // Parsing starts from fresh state. points is then cleared, so a game file, which never sets
    // it, packs with empty points whatever Collection{} puts there.
    m_collection = Collection{};
    m_collection.points.clear();
    m_game = GameFileContents{};
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Lines lose a trailing CR, so sources with CRLF endings read the same. Otherwise every
        // map row would count one cell too wide.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        if (auto failure = line(++number, raw))
            return failure;
    }
    // At the end of the text a map and a cave may still be open, and both are closed here. endMap
    // reports at the last line, endCave at its cave's header.
    m_line = number;
    if (m_inMap)
        if (auto failure = endMap())
            return failure;
    if (m_cave)
        if (auto failure = endCave())
            return failure;
    // Set again because endCave moved m_line to its cave's header; missing collection keys are
    // reported at the last line.
    m_line = number;
    // A game file needs only its name. A collection also needs author, points and congratulation,
    // while its description stays optional.
    const std::vector<const char*> required =
        gameFile() ? std::vector<const char*>{"collection"}
                   : std::vector<const char*>{"collection", "author", "points", "congratulation"};
    for (const char* key : required)
        if (!m_collectionKeys.contains(key))
            return error(std::string("the collection has no \"") + key + ":\"");
    if (m_collection.caveCount == 0)
        return error("the collection has no cave");
    // A game file takes its name from the "collection:" key. Its caves and starting caves were
    // already added by endCave.
    m_game.name = m_collection.name;
    out = PackedSource{m_collection, m_game};
    return std::nullopt;
}

std::optional<SourceError> SourceParser::line(int number, const std::string& raw)
{
    m_line = number;
    // Inside a map a blank line ends it, and anything else is a row. The row is passed untrimmed,
    // so its length counts as written, and a line starting with '#' is not a comment here.
    if (m_inMap) {
        if (!trim(raw).empty())
            return mapRow(raw);
        return endMap();
    }
    const std::string content = trim(raw);
    if (content.empty() || content.front() == '#')
        return std::nullopt;
    // Only the first colon splits the line, so a value may hold colons: "description: Time: short"
    // gives key "description" and value "Time: short".
    const auto colon = content.find(':');
    if (colon == std::string::npos)
        return error("expected \"key: value\", got \"" + content + "\"");
    const std::string key = trim(std::string_view(content).substr(0, colon));
    const std::string value = trim(std::string_view(content).substr(colon + 1));
    // A new header first closes the open cave. endCave points m_line at the old header, so it is
    // set back to this line afterwards.
    if (key == "cave") {
        if (m_cave)
            if (auto failure = endCave())
                return failure;
        m_line = number;
        // This counts only caves already closed, so the header after MaxCaves closed caves is the
        // one refused.
        if (m_collection.caveCount == MaxCaves)
            return error("more than " + std::to_string(MaxCaves) + " caves");
        m_cave.emplace();
        m_cave->headerLine = number;
        return text("cave", value, m_cave->record.Name);
    }
    // Every key after the first "cave:" belongs to a cave, so collection keys must come first.
    // "description:" and "points:" written after a header set the cave's fields; "author:" there
    // is an unknown cave key.
    return m_cave ? caveKey(key, value) : collectionKey(key, value);
}

std::optional<SourceError> SourceParser::collectionKey(const std::string& key, const std::string& value)
{
    // The key is recorded before it is checked, so even an unknown key given twice is reported as
    // given twice.
    if (!m_collectionKeys.insert(key).second)
        return error("\"" + key + ":\" given twice");
    // A game file refuses every key but "collection", including keys a collection accepts.
    if (gameFile() && key != "collection")
        return error("a game file of " + editionName() + " has no \"" + key + ":\"");
    if (key == "collection")
        return text(key, value, m_collection.name);
    if (key == "author")
        return text(key, value, m_collection.author);
    if (key == "description")
        return text(key, value, m_collection.description);
    if (key == "congratulation")
        return text(key, value, m_collection.congratulation);
    if (key == "points") {
        long points = 0;
        if (auto failure = number(key, value, {0, MaxStartingPoints}, points))
            return failure;
        // The value is stored as its decimal text: "points: 0500" parses to 500 and is stored as
        // "500".
        m_collection.points = std::to_string(points);
        return std::nullopt;
    }
    return error("unknown collection key \"" + key + ":\"");
}

std::optional<SourceError> SourceParser::caveKey(const std::string& key, const std::string& value)
{
    CaveSource& cave = *m_cave;
    CaveRecord& r = cave.record;
    // Messages bypass the duplicate check, since a cave may hold up to MaxCellMessages of them.
    if (key == "message")
        return message(value);
    if (!cave.keysSeen.insert(key).second)
        return error("\"" + key + ":\" given twice in this cave");
    long n = 0;
    // Parses into n, then narrows it into an int field. Every range below fits an int, so the cast
    // keeps the value.
    auto numberInto = [&](Range range, int& field) -> std::optional<SourceError> {
        if (auto failure = number(key, value, range, n))
            return failure;
        field = static_cast<int>(n);
        return std::nullopt;
    };
    if (key == "description")
        return text(key, value, r.Descr);
    if (key == "time") {
        cave.haveTime = true;
        // time and diamonds also mark the cave's required keys as present.
        return numberInto({10, 999}, r.TimeLimit);
    }
    if (key == "diamonds") {
        cave.haveDiamonds = true;
        return numberInto({0, 999}, r.DiamondsNeeded);
    }
    // When magic or amoeba is absent, endCave fills in the default.
    if (key == "magic")
        return numberInto({1, 150}, r.MagicWallTime);
    if (key == "amoeba")
        return numberInto({0, 150}, r.AmoebaTime);
    if (key == "tileset")
        return numberInto({0, 13}, r.TileSet);
    if (key == "slime") {
        // Only editions whose cave line carries slime accept this key.
        if (!m_edition.caveLineHasSlime)
            return error(editionName() + " has no slime");
        return numberInto({0, 8}, r.SlimePermeability);
    }
    // Takes one or two words; a third is refused. "points: 5" sets both to 5, while "points: 5 10"
    // gives 5 before the exit opens and 10 after.
    if (key == "points") {
        std::istringstream words(value);
        std::string closed, open, extra;
        words >> closed >> open >> extra;
        if (closed.empty() || !extra.empty())
            return error("\"points:\" takes one or two numbers");
        if (auto failure = number(key, closed, {0, 99}, n))
            return failure;
        r.DiamondPoints = static_cast<int>(n);
        if (open.empty()) {
            r.DiamondPointsOpen = r.DiamondPoints;
            return std::nullopt;
        }
        if (auto failure = number(key, open, {0, 99}, n))
            return failure;
        r.DiamondPointsOpen = static_cast<int>(n);
        return std::nullopt;
    }
    if (key == "start") {
        // Only the exact words "yes" and "no" pass, with case counting.
        if (value != "yes" && value != "no")
            return error("\"start:\" is \"yes\" or \"no\"");
        cave.start = value == "yes";
        return std::nullopt;
    }
    if (key == "map") {
        // The key's own value must be empty, because the rows follow on later lines; m_inMap
        // switches line() to reading rows.
        if (!value.empty())
            return error("the rows of the map start on the line after \"map:\"");
        m_inMap = true;
        cave.haveMap = true;
        return std::nullopt;
    }
    return error("unknown cave key \"" + key + ":\"");
}

std::optional<SourceError> SourceParser::message(const std::string& value)
{
    // Only the plain game file of 0.9 stores messages on cells.
    if (m_edition.caveStore != CaveStore::PlainGameFile)
        return error(editionName() + " has no messages on cells");
    std::vector<CellMessage>& messages = m_cave->messages;
    if (messages.size() == MaxCellMessages)
        return error("more than " + std::to_string(MaxCellMessages) + " messages in this cave");
    std::istringstream words(value);
    std::string x, y;
    // A missing X or Y leaves an empty string, which number() rejects as not a whole number.
    words >> x >> y;
    long column = 0, row = 0;
    if (auto failure = number("message", x, {0, MaxMessageCell}, column))
        return failure;
    if (auto failure = number("message", y, {0, MaxMessageCell}, row))
        return failure;
    std::string rest;
    std::getline(words, rest);
    rest = trim(rest);
    // "every" counts only as a whole word. "every time" sets everyTime with text "time", plain
    // "every" sets it with empty text, and "everyone" is just text.
    const bool everyTime = rest == "every" || rest.starts_with("every ");
    if (everyTime)
        rest = trim(std::string_view(rest).substr(5));
    CellMessage cellMessage{static_cast<int>(column), static_cast<int>(row), everyTime, {}};
    if (auto failure = text("message", rest, cellMessage.text))
        return failure;
    // The converted text must leave three bytes of MaxTextLength unused, while text() itself
    // allows the full length.
    if (cellMessage.text.size() > static_cast<std::size_t>(MaxTextLength - 3))
        return error("\"message:\" is too long");
    messages.push_back(std::move(cellMessage));
    return std::nullopt;
}

std::optional<SourceError> SourceParser::mapRow(const std::string& row)
{
    CaveRecord& r = m_cave->record;
    // The first row fixes the cave's width, and every later row must match it exactly: after a
    // first row of 40 letters, a row of 39 is a fault.
    if (r.Height == 0) {
        if (row.size() < MinWidth || row.size() > MaxWidth)
            return error("a row of " + std::to_string(row.size()) + " cells; caves are " +
                         std::to_string(MinWidth) + " to " + std::to_string(MaxWidth) + " cells wide");
        r.Width = static_cast<int>(row.size());
    } else if (static_cast<int>(row.size()) != r.Width) {
        return error("a row of " + std::to_string(row.size()) + " cells in a cave " + std::to_string(r.Width) +
                     " cells wide");
    }
    // This is checked before the row is stored, so 50 rows pass and the 51st is the fault.
    if (r.Height == MaxHeight)
        return error("more than " + std::to_string(MaxHeight) + " rows");
    for (std::size_t x = 0; x < row.size(); ++x) {
        const char c = row[x];
        // The letter must be a tile letter at all, and then one this edition knows. Columns are
        // reported counting from 1.
        if (!isTileLetter(c))
            return error(std::string("unknown tile letter \"") + c + "\" in column " + std::to_string(x + 1));
        if (!knowsLetter(m_edition, c))
            return error(std::string("tile letter \"") + c + "\" in column " + std::to_string(x + 1) +
                         " is unknown to " + editionName());
        // Height is both the index of the row being stored and the count of rows read so far.
        r.setCell(static_cast<int>(x), r.Height, c);
    }
    ++r.Height;
    return std::nullopt;
}

std::optional<SourceError> SourceParser::endMap()
{
    m_inMap = false;
    const int rows = m_cave->record.Height;
    // Only the minimum is left to check here, since width and the maximum height were checked row
    // by row. A blank line straight after "map:" gives 0 rows and fails here.
    if (rows < MinHeight)
        return error("the map has " + std::to_string(rows) + " rows; caves are " + std::to_string(MinHeight) +
                     " to " + std::to_string(MaxHeight) + " rows high");
    return std::nullopt;
}

std::optional<SourceError> SourceParser::endCave()
{
    CaveSource& cave = *m_cave;
    const CaveRecord& r = cave.record;
    // Faults about the whole cave point at its "cave:" line.
    m_line = cave.headerLine;
    // caveCount grows only once a cave passes, so this cave's number is one more than the caves
    // already closed.
    const std::string which = "cave " + std::to_string(m_collection.caveCount + 1);
    if (!cave.haveTime || !cave.haveDiamonds || !cave.haveMap)
        return error(which + " needs \"time:\", \"diamonds:\" and \"map:\"");
    // Defaults for an absent key: 20 for the magic wall and 50 for the amoeba.
    if (!cave.keysSeen.contains("magic"))
        cave.record.MagicWallTime = 20;
    if (!cave.keysSeen.contains("amoeba"))
        cave.record.AmoebaTime = 50;
    bool dogOne = false, exit = false;
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            // Dog 1 may be '1' or Tile::OldDog. Only the presence of a dog 1 and of an exit is
            // checked, not how many there are.
            dogOne = dogOne || r.cell(x, y) == '1' || r.cell(x, y) == Tile::OldDog;
            exit = exit || r.cell(x, y) == Tile::Exit;
        }
    if (!dogOne)
        return error(which + " has no dog 1");
    if (!exit)
        return error(which + " has no exit");
    // MaxMessageCell lets column 45 pass in message(), but in a 40-wide cave that cell lies
    // outside the map and fails here.
    for (const CellMessage& message : cave.messages)
        if (message.x >= r.Width || message.y >= r.Height)
            return error(which + " has a message outside the cave, at " + std::to_string(message.x) + " " +
                         std::to_string(message.y));
    // The cave is stored only after every check passes, under its number from 1. Both the
    // collection line and the game contents receive it.
    const int n = ++m_collection.caveCount;
    m_collection.caves[n] = CaveToLine(cave.record, m_edition.caveLineHasSlime);
    // Cave 1 is always a starting cave, whatever "start:" said. Starting caves are also listed in
    // order for the game file.
    m_collection.startMarks[n] = n == 1 || cave.start;
    m_game.caves.push_back({cave.record, cave.messages});
    if (m_collection.startMarks[n])
        m_game.startCaves.push_back(n);
    // With the cave cleared, line() routes keys as it does outside a cave until the next header.
    m_cave.reset();
    return std::nullopt;
}

std::optional<SourceError> SourceParser::number(const std::string& key, const std::string& value, Range range,
                                                long& out)
{
    // from_chars must use up the whole value. "12a", " 12" and "+12" fail, as does an empty value
    // and one too large for long. "-5" parses and is then caught by the range.
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, out);
    if (value.empty() || ec != std::errc() || ptr != end)
        return error("\"" + key + ":\" needs a whole number, got \"" + value + "\"");
    // The range is inclusive: "time: 5" is reported as outside 10 to 999.
    if (out < range.low || out > range.high)
        return error("\"" + key + ":\" is " + value + ", outside " + std::to_string(range.low) + " to " +
                     std::to_string(range.high));
    return std::nullopt;
}

std::optional<SourceError> SourceParser::text(const std::string& key, const std::string& value, std::string& out)
{
    // Characters that code page 1250 lacks become '?', so more '?' after conversion shows one was
    // lost. "a?b" keeps its single '?' and passes.
    out = utf8ToCp1250(value);
    if (std::count(out.begin(), out.end(), '?') != std::count(value.begin(), value.end(), '?'))
        return error("\"" + key + ":\" holds a character that code page 1250 has not");
    // The length is counted in code page 1250 bytes after conversion, so a letter that takes two
    // bytes in UTF-8 counts as one.
    if (out.size() > static_cast<std::size_t>(MaxTextLength))
        return error("\"" + key + ":\" is " + std::to_string(out.size()) + " bytes long, at most " +
                     std::to_string(MaxTextLength) + " fit");
    return std::nullopt;
}

} // namespace

const char* const PackHelp = R"(Write the collection OUT from SOURCE, its readable form, and say how many caves it packed; with --edition
0.999 a collection of that edition (cave lines without slime), with --edition 0.99 or 0.9 a game file of that
edition. Everything is checked against what the editors keep, so a source that packs gives a file that every
window can open and play; the first fault is reported with its line number.

SOURCE is UTF-8 text, one "key: value" a line. Lines starting with "#" are comments and blank lines separate.
The collection's keys come first; "cave: NAME" starts a cave, and the cave's keys follow it.

Arguments:
  SOURCE        the readable source
  -o OUT        the file to write (replaced whole, or left as it was when writing fails)
  --edition E   the edition to write for (see zovuz-tool --help); the default is 0.9999

Collection keys:
  collection: NAME      the collection's name (a game file's name); required
  author: NAME          the author; required in a collection, absent from a game file
  description: TEXT     the description; a collection only
  points: N             the points a game starts with, 0 to 99999; required in a collection
  congratulation: TEXT  shown after the last cave; required in a collection

Cave keys:
  cave: NAME            starts a cave (1 to 99 caves)
  description: TEXT     the cave's description
  time: N               the time limit in seconds, 10 to 999; required
  diamonds: N           the diamonds that open the exit, 0 to 999; required
  points: N [M]         the points for a diamond before and after the exit opens, 0 to 99 (one number sets both)
  magic: N              how long a magic wall works, 1 to 150 (default 20)
  amoeba: N             how long the amoeba grows slowly, 0 to 150 (default 50)
  tileset: N            which of the 14 tile sets draws earth, stone, steel wall and exit, 0 to 13
  slime: N              how readily slime lets things through, 0 (never) to 8 (always); not in 0.999, 0.99, 0.9
  start: yes|no         whether a game may start with this cave; cave 1 always may
  map:                  required; the rows of tile letters follow on the next lines up to a blank line, all of
                        one length: 19 to 80 letters, 11 to 50 rows, with dog 1 and an exit (. empty, ; earth,
                        R stone, D diamond, W steel wall, T exit, 1 to 9 the dogs; the cave editor's letters)
  message: X Y [every] TEXT
                        0.9 only, up to 20 a cave: TEXT shows when a dog steps onto the cell in column X and
                        row Y (from 0), once or, with "every", every time

Exit status:
  0  the file was written
  2  bad arguments, an unreadable source, a fault in it, or a file that could not be written
)";

int runPack(const Args& arguments, Io& io)
{
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    // After the edition option, exactly SOURCE, -o and OUT must remain, in that order.
    if (!edition || args.size() != 3 || args[1] != "-o")
        return usageError(io, "pack");
    const std::string& sourcePath = args[0];
    const std::string& outPath = args[2];
    const auto source = readWholeFile(sourcePath);
    if (!source)
        return fail(io, "cannot read " + sourcePath);

    PackedSource packed;
    SourceParser parser(*edition);
    // A fault is reported as path:line: message, with the line that the parser recorded.
    if (const auto failure = parser.parse(*source, packed))
        return fail(io, sourcePath + ":" + std::to_string(failure->line) + ": " + failure->message);
    const SaveResult saved = edition->caveStore == CaveStore::Collections
                                 ? writeCollection(outPath, packed.collection)
                                 : writeGameFile(outPath, packed.game, edition->caveStore);
    if (!saved)
        return fail(io, "cannot write " + outPath + ": " + saved.reason);
    // The count comes from the collection even for a game file, since endCave adds each cave to
    // both.
    const int caves = packed.collection.caveCount;
    io.out << "packed " << caves << (caves == 1 ? " cave" : " caves") << " into " << outPath << '\n';
    return 0;
}

} // namespace zovuz::tool
