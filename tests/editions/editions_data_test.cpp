// The caves each older edition ships in data/editions/EDITION/Komnaty: a 0.999 collection, a 0.99 scrambled game
// file and a 0.9 plain game file with cell messages. Every cave is won by its recording in
// EDITION/solutions (made by playing it through zovuz-tool under the edition's rules), the recording was made on
// exactly the cave that ships, every cell holds a letter the edition knows, and each shipped file is what its
// readable source in EDITION/source packs to.

#include "commands.h"
#include "edition_cave.h"
#include "temp_folder.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/game_file.h"
#include "cave/kodovani.h"
#include "cave/tiles.h"
#include "rules/engine.h"
#include "rules/replay_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

using namespace zovuz;
namespace fs = std::filesystem;

namespace {

const fs::path EditionsDir = fs::path(ZOVUZ_DATA_DIR) / "editions";

const Edition& editionOf(const std::string& toolName) { return *Edition::byToolName(toolName); }

// The files an edition's program lists in its Komnaty folder, by name.
std::vector<fs::path> shippedFiles(const Edition& edition)
{
    const std::string extension(edition.filePattern.substr(1)); // "*.tp" -> ".tp"
    std::vector<fs::path> paths;
    const fs::path folder = EditionsDir / std::string(edition.toolName) / std::string(edition.folderName);
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension)
                paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A cave as its edition reads it, with the letters the file really holds (the reader turns unknown ones into
// empty cells, so they are taken from the file itself).
struct ShippedCave {
    std::string edition;
    fs::path file;
    int number = 0;
    CaveRecord cave;
    std::vector<CellMessage> messages;
    std::string storedCells;
};

void PrintTo(const ShippedCave& cave, std::ostream* out)
{
    *out << cave.edition << ' ' << cave.file.filename().string() << " cave " << cave.number;
}

std::vector<ShippedCave> cavesOf(const std::string& toolName)
{
    const Edition& edition = editionOf(toolName);
    std::vector<ShippedCave> caves;
    for (const fs::path& path : shippedFiles(edition)) {
        if (edition.caveStore == CaveStore::Collections) {
            const Collection collection = *readCollection(path.string());
            for (int n = 1; n <= collection.caveCount; ++n) {
                const CaveRecord cave = ParseCave(collection.caves[std::size_t(n)], false);
                std::string cells;
                for (int y = 0; y < cave.Height; ++y)
                    for (int x = 0; x < cave.Width; ++x)
                        cells += cave.cell(x, y);
                caves.push_back({toolName, path, n, cave, {}, cells});
            }
            continue;
        }
        const GameFile file = *readGameFile(path.string(), edition.caveStore);
        for (const int n : file.caveNumbers()) {
            const std::optional<GameFileCave> cave = file.cave(n, edition);
            if (!cave)
                continue;
            // The block: "n---", name, description, header (with the cells in 0.99), then 0.9's rows.
            const std::vector<std::string>& lines = file.lines();
            const auto head = std::find(lines.begin(), lines.end(), std::to_string(n) + "---");
            std::string cells;
            if (edition.caveStore == CaveStore::ScrambledGameFile)
                cells = head[3].substr(std::min<std::size_t>(10, head[3].size()));
            else
                for (int y = 0; y < cave->cave.Height; ++y)
                    cells += head[4 + y];
            caves.push_back({toolName, path, n, cave->cave, cave->messages, cells});
        }
    }
    return caves;
}

std::vector<ShippedCave> allShippedCaves()
{
    std::vector<ShippedCave> caves;
    for (const char* edition : {"0.999", "0.99", "0.9"})
        for (ShippedCave& cave : cavesOf(edition))
            caves.push_back(std::move(cave));
    return caves;
}

// "podzemi.tp" and cave 3 give EDITION/solutions/podzemi_03.tpr.
fs::path solutionOf(const ShippedCave& cave)
{
    return EditionsDir / cave.edition / "solutions" /
           (cave.file.stem().string() + "_" + caveSuffix(cave.number).substr(3) + ".tpr");
}

class EditionCaveTest : public ::testing::TestWithParam<ShippedCave> {};

TEST_P(EditionCaveTest, IsWonByItsRecordingUnderItsOwnRules)
{
    const ShippedCave& shipped = GetParam();
    const Edition& edition = editionOf(shipped.edition);
    std::optional<ReplayReader> reader = ReplayReader::open(solutionOf(shipped).string());
    ASSERT_TRUE(reader) << solutionOf(shipped);

    // The recording was made on this very cave, messages and all.
    const std::string caveLine = Decode(reader->caveLine());
    EXPECT_EQ(ParseCave(caveLine, edition.caveLineHasSlime), shipped.cave);
    const std::vector<CellMessage> messages = tool::messagesAfterCells(caveLine, edition);
    ASSERT_EQ(messages.size(), shipped.messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].x, shipped.messages[i].x);
        EXPECT_EQ(messages[i].y, shipped.messages[i].y);
        EXPECT_EQ(messages[i].everyTime, shipped.messages[i].everyTime);
        EXPECT_EQ(messages[i].text, shipped.messages[i].text);
    }

    NullGameView view;
    NoKeys keys;
    SeededRandom generator(0);
    Engine engine(view, keys, generator, edition);
    engine.Replay(reader->caveLine(), *reader);
    engine.setCellMessages(messages);
    engine.Start();
    while (engine.running())
        engine.Tick();
    EXPECT_TRUE(engine.won());
}

TEST_P(EditionCaveTest, HoldsOnlyLettersItsEditionKnows)
{
    const ShippedCave& shipped = GetParam();
    const Edition& edition = editionOf(shipped.edition);
    ASSERT_EQ(shipped.storedCells.size(), std::size_t(shipped.cave.Width * shipped.cave.Height));
    for (const char c : shipped.storedCells)
        EXPECT_TRUE(knowsLetter(edition, c)) << "letter " << c;
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionCaveTest, ::testing::ValuesIn(allShippedCaves()),
                         [](const ::testing::TestParamInfo<ShippedCave>& info) {
                             std::string name = info.param.edition + "_" + info.param.file.stem().string() + "_" +
                                                std::to_string(info.param.number);
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// Each older edition ships a game or collection of at least five caves in its own folder and format; the 0.9
// game shows messages on cells, some once and some every time.
TEST(EditionData, EveryOlderEditionShipsFiveCavesOrMore)
{
    for (const char* toolName : {"0.999", "0.99", "0.9"}) {
        SCOPED_TRACE(toolName);
        const std::vector<ShippedCave> caves = cavesOf(toolName);
        const bool oneFileOfFive = std::any_of(caves.begin(), caves.end(), [](const ShippedCave& c) {
            return c.number >= 5;
        });
        EXPECT_TRUE(oneFileOfFive);
    }
    int once = 0, everyTime = 0;
    for (const ShippedCave& cave : cavesOf("0.9"))
        for (const CellMessage& message : cave.messages)
            ++(message.everyTime ? everyTime : once);
    EXPECT_GT(once, 0);
    EXPECT_GT(everyTime, 0);
}

// The shipped files are what their sources pack to (0.99 scrambles at random, so its lines are compared
// unscrambled).
TEST(EditionData, EveryShippedFileIsWhatItsSourcePacksTo)
{
    const test::TempFolder scratch;
    for (const char* toolName : {"0.999", "0.99", "0.9"}) {
        const Edition& edition = editionOf(toolName);
        for (const fs::path& shipped : shippedFiles(edition)) {
            SCOPED_TRACE(shipped.string());
            const fs::path source = EditionsDir / toolName / "source" / (shipped.stem().string() + ".txt");
            const fs::path packed = scratch.path() / shipped.filename();
            std::istringstream in;
            std::ostringstream out, err;
            tool::Io io{in, out, err};
            ASSERT_EQ(tool::runTool({"pack", source.string(), "-o", packed.string(), "--edition", toolName}, io), 0)
                << err.str();
            std::vector<std::string> want = splitLines(*readWholeFile(shipped.string()));
            std::vector<std::string> got = splitLines(*readWholeFile(packed.string()));
            if (edition.caveStore != CaveStore::PlainGameFile) {
                for (std::string& line : want)
                    line = Decode(line);
                for (std::string& line : got)
                    line = Decode(line);
            }
            EXPECT_EQ(got, want);
        }
    }
}

} // namespace
