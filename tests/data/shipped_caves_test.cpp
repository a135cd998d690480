// The caves that ship in komnaty/: every cave is won by its recording in data/solutions (made by playing the
// cave through zovuz-tool), the recording was made on exactly the cave that ships, and the main collection
// keeps using every tile letter, every tile set, several dogs, several slime permeabilities and the largest size;
// the master collection has its fourteen caves and its three starting caves.

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/kodovani.h"
#include "cave/tiles.h"
#include "rules/engine.h"
#include "rules/replay_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace zovuz;
namespace fs = std::filesystem;

namespace {

const fs::path DataDir = ZOVUZ_DATA_DIR;
const fs::path CollectionDir = DataDir / "komnaty";
const fs::path SolutionDir = DataDir / "solutions";

// The collections in the order the start window lists them (by file name).
std::vector<fs::path> shippedCollections()
{
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(CollectionDir))
        if (entry.path().extension() == ".tp")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

Collection readShipped(const fs::path& path)
{
    const std::optional<Collection> collection = readCollection(path.string());
    if (!collection)
        throw std::runtime_error("cannot read " + path.string());
    return *collection;
}

struct ShippedCave {
    fs::path collection;
    int number;
};

void PrintTo(const ShippedCave& cave, std::ostream* out)
{
    *out << cave.collection.filename().string() << " cave " << cave.number;
}

std::vector<ShippedCave> shippedCaves()
{
    std::vector<ShippedCave> caves;
    for (const fs::path& path : shippedCollections())
        for (int n = 1; n <= readShipped(path).caveCount; ++n)
            caves.push_back({path, n});
    return caves;
}

// "01_vyuka" and cave 3 give data/solutions/01_vyuka_03.tpr.
fs::path solutionOf(const ShippedCave& cave)
{
    return SolutionDir / (cave.collection.stem().string() + "_" + caveSuffix(cave.number).substr(3) + ".tpr");
}

struct ReplayOutcome {
    bool won = false;
    double elapsed = 0;
    int timeLimit = 0;
};

// Replays a recording the way "Přehrát záznam" does, without a window.
ReplayOutcome replay(ReplayReader& reader)
{
    NullGameView view;
    NoKeys keys;
    SeededRandom generator(0);
    Engine engine(view, keys, generator, Edition::current());
    engine.Replay(reader.caveLine(), reader);
    engine.Start();
    while (engine.running())
        engine.Tick();
    return {engine.won(), engine.field().ElapsedTime, engine.field().TimeLimit};
}

class ShippedCaveTest : public ::testing::TestWithParam<ShippedCave> {};

} // namespace

TEST_P(ShippedCaveTest, IsWonByItsRecordingWithHalfTheTimeLeft)
{
    const ShippedCave& cave = GetParam();
    const Collection collection = readShipped(cave.collection);
    std::optional<ReplayReader> reader = ReplayReader::open(solutionOf(cave).string());
    ASSERT_TRUE(reader) << "no recording " << solutionOf(cave);

    // The game records the line it fetched from the collection, suffix included.
    const std::string recorded = Decode(reader->caveLine());
    const std::string& shipped = collection.caves[cave.number];
    EXPECT_TRUE(recorded == shipped + caveSuffix(cave.number) || recorded == shipped)
        << "the recording was made on another version of the cave";

    const ReplayOutcome outcome = replay(*reader);
    EXPECT_TRUE(outcome.won);
    // A scripted player that knows the way leaves a person room to look around.
    EXPECT_LE(outcome.elapsed, outcome.timeLimit / 2.0);
}

INSTANTIATE_TEST_SUITE_P(Komnaty, ShippedCaveTest, ::testing::ValuesIn(shippedCaves()),
                         [](const ::testing::TestParamInfo<ShippedCave>& info) {
                             return info.param.collection.stem().string() + "_" + std::to_string(info.param.number);
                         });

namespace {

// What every cave of a collection holds, gathered once.
struct Coverage {
    std::set<char> letters;
    std::set<int> tileSets;
    std::set<int> slimePermeabilities; // of caves that hold slime
    std::set<std::pair<int, int>> sizes;
    int severalDogCaves = 0;
};

Coverage coverageOf(const Collection& collection)
{
    Coverage coverage;
    for (int n = 1; n <= collection.caveCount; ++n) {
        const CaveRecord cave = ParseCave(collection.caves[n]);
        bool slime = false, otherDog = false;
        for (int y = 0; y < cave.Height; ++y)
            for (int x = 0; x < cave.Width; ++x) {
                const char c = cave.cell(x, y);
                coverage.letters.insert(c);
                slime = slime || c == Tile::Slime;
                otherDog = otherDog || (c >= '2' && c <= '9');
            }
        coverage.tileSets.insert(cave.TileSet);
        if (slime)
            coverage.slimePermeabilities.insert(cave.SlimePermeability);
        coverage.sizes.insert({cave.Width, cave.Height});
        coverage.severalDogCaves += otherDog;
    }
    return coverage;
}

// The letters of the editor's palette: everything but the old dog letter "H".
const std::string PaletteLetters = ".;RDXWTMKASEVLFOPQUYZB123456789";

} // namespace

TEST(ShippedCollections, TheTeachingCollectionComesFirstAndTheMainOneHasAllItPromises)
{
    const std::vector<fs::path> paths = shippedCollections();
    ASSERT_GE(paths.size(), 2u);

    const Collection teaching = readShipped(paths[0]);
    EXPECT_EQ(teaching.name, "V\xFDuka"); // "Výuka" in code page 1250
    EXPECT_GE(teaching.caveCount, 8);

    const Collection main = readShipped(paths[1]);
    EXPECT_GE(main.caveCount, 15);
    EXPECT_GE(main.startCaves().size(), 3u);
    EXPECT_NE(main.congratulation, newCollection().congratulation);

    const Coverage coverage = coverageOf(main);
    for (char letter : PaletteLetters)
        EXPECT_TRUE(coverage.letters.contains(letter)) << "no cave uses the letter " << letter;
    for (int set = 0; set <= 13; ++set)
        EXPECT_TRUE(coverage.tileSets.contains(set)) << "no cave uses tile set " << set;
    EXPECT_GE(coverage.severalDogCaves, 2);
    EXPECT_GE(coverage.slimePermeabilities.size(), 3u);
    EXPECT_TRUE(coverage.sizes.contains({80, 50}));
    EXPECT_GE(coverage.sizes.size(), 5u);
}

TEST(ShippedCollections, TheMasterCollectionComesThirdAndCanBeStartedAtCavesOneSixAndEleven)
{
    const std::vector<fs::path> paths = shippedCollections();
    ASSERT_GE(paths.size(), 3u);

    const Collection master = readShipped(paths[2]);
    EXPECT_EQ(master.name, "Mistrovsk\xE9 komnaty"); // "Mistrovské komnaty" in code page 1250
    EXPECT_EQ(master.caveCount, 14);
    EXPECT_EQ(master.startCaves(), (std::vector<int>{1, 6, 11}));
    EXPECT_FALSE(master.author.empty());
    EXPECT_FALSE(master.description.empty());
    EXPECT_NE(master.congratulation, newCollection().congratulation);
}

TEST(ShippedCollections, EveryCaveCanBeStartedAndSwitchesBetweenItsDogs)
{
    for (const fs::path& path : shippedCollections()) {
        const Collection collection = readShipped(path);
        for (int n = 1; n <= collection.caveCount; ++n) {
            SCOPED_TRACE(path.filename().string() + " cave " + std::to_string(n));
            const CaveRecord cave = ParseCave(collection.caves[n]);
            EXPECT_EQ(CaveToLine(cave), collection.caves[n]);
            EXPECT_FALSE(cave.Name.empty());
            EXPECT_FALSE(cave.Descr.empty());
            // The last dog in reading order decides whether the dogs can be switched: it must not be dog 1
            // in a cave with several dogs.
            char lastDog = 0;
            int dogOnes = 0;
            bool severalDogs = false;
            for (int y = 0; y < cave.Height; ++y)
                for (int x = 0; x < cave.Width; ++x) {
                    const char c = cave.cell(x, y);
                    if (c >= '1' && c <= '9')
                        lastDog = c;
                    dogOnes += c == '1';
                    severalDogs = severalDogs || (c >= '2' && c <= '9');
                }
            EXPECT_EQ(dogOnes, 1);
            if (severalDogs) {
                EXPECT_NE(lastDog, '1');
            }
        }
    }
}

TEST(ShippedCollections, TheDemonstrationIsAWonGameOfAShippedCave)
{
    std::optional<ReplayReader> reader = ReplayReader::open((DataDir / "demo.tpr").string());
    ASSERT_TRUE(reader);
    const std::string recorded = Decode(reader->caveLine());
    bool shipped = false;
    for (const fs::path& path : shippedCollections()) {
        const Collection collection = readShipped(path);
        for (int n = 1; n <= collection.caveCount; ++n)
            shipped = shipped || recorded == collection.caves[n] + caveSuffix(n);
    }
    EXPECT_TRUE(shipped);
    EXPECT_TRUE(replay(*reader).won);
}
