// The check's proofs on small caves drawn as text: each kind of proof, the cells it names, caves that look
// hopeless but can be won, the warnings, and every shipped cave (each has a winning recording) left unproven.

#include "proof/cave_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "commands.h"
#include "edition_cave.h"
#include "rules/engine.h"
#include "rules/key_script.h"
#include "test_cave.h"
#include "winnable_caves.h"

using namespace zovuz;
using namespace zovuz::proof;

namespace {

// Rows written on one line, separated by "|".
CaveRecord caveOf(const std::string& drawing, int needed, int timeLimit = 150)
{
    return test::caveRecord(test::rowsOf(drawing), {.timeLimit = timeLimit, .diamondsNeeded = needed});
}

// Plays the cave with the real engine, one key letter a tick (as zovuz-tool play reads them): whether a dog
// enters the open exit.
bool engineWins(const CaveRecord& cave, const std::string& keys, const Edition& edition = Edition::current(),
                std::uint64_t seed = 1)
{
    std::optional<ScriptedKeys> script = ScriptedKeys::parse(keys);
    if (!script)
        return false;
    SeededRandom generator(seed);
    NullGameView view;
    Engine engine(view, *script, generator, edition);
    engine.setReplay(false);
    engine.PaintCave(CaveToLine(cave, edition.caveLineHasSlime));
    engine.Start();
    for (std::size_t i = 0; i < script->length() && engine.running(); ++i) {
        script->selectTick(i);
        engine.Tick();
    }
    return engine.won();
}

std::vector<ProofKind> kindsOf(const CheckResult& result)
{
    std::vector<ProofKind> kinds;
    for (const Proof& p : result.proofs)
        kinds.push_back(p.kind);
    return kinds;
}

struct ProofCase {
    const char* name;
    const char* cave;
    int needed;
    std::vector<ProofKind> proofs; // empty: no proof
};

void PrintTo(const ProofCase& c, std::ostream* out) { *out << c.name; }

class ProofTable : public testing::TestWithParam<ProofCase> {};

TEST_P(ProofTable, ProvesExactlyWhatTheRulesAllow)
{
    const ProofCase& c = GetParam();
    const CheckResult result = checkCave(caveOf(c.cave, c.needed), Edition::current());
    EXPECT_EQ(kindsOf(result), c.proofs);
    EXPECT_EQ(result.provenUnwinnable(), !c.proofs.empty());
}

// Each kind of proof.
INSTANTIATE_TEST_SUITE_P(
    Proofs, ProofTable,
    testing::Values(
        ProofCase{"NoDog", "WWWWWW|W;;.TW|WWWWWW", 0, {ProofKind::NoDog}},
        ProofCase{"NoExit", "WWWWWW|W1;DDW|WWWWWW", 0, {ProofKind::NoExit}},
        ProofCase{"NeitherDogNorExit", "WWWW|W;;W|WWWW", 0, {ProofKind::NoDog, ProofKind::NoExit}},
        ProofCase{"ExitBehindSteel", "WWWWWWWW|W1;;;W;W|W;;;;WTW|WWWWWWWW", 0, {ProofKind::ExitSealedOff}},
        ProofCase{"DogInASteelBox", "WWWWWWWWW|W1W;;;;;W|WWW;;;;TW|WWWWWWWWW", 0, {ProofKind::DogsSealedIn}},
        // Nothing here can ever explode: no creature, nothing that falls. The brick wall stands for ever.
        ProofCase{"ExitBehindBricksNothingCanReach", "WWWWWWWW|W1;;;X;W|W;;;;XTW|WWWWWWWW", 0,
                  {ProofKind::ExitSealedOff}},
        // A growing wall is never moved either.
        ProofCase{"ExitBehindGrowingWall", "WWWWWWWW|W1;;;E;W|W;;;;VTW|WWWWWWWW", 0, {ProofKind::ExitSealedOff}},
        ProofCase{"FewerDiamondsThanNeeded", "WWWWWWWW|W1;DD;TW|W;;;D;;W|WWWWWWWW", 4, {ProofKind::TooFewDiamonds}},
        // Diamonds shut away from every dog cannot be collected.
        ProofCase{"DiamondsShutAway", "WWWWWWWW|W1;;;;TW|WWWWWWWW|WDDDWWWW|WWWWWWWW", 1, {ProofKind::TooFewDiamonds}},
        // A butterfly leaves at most nine diamonds.
        ProofCase{"ButterflyGivesAtMostNine", "WWWWWWWW|W1;DRR;W|W;;.B.TW|WWWWWWWW", 11, {ProofKind::TooFewDiamonds}},
        // Amoeba shut away from every dog suffocates into diamonds that no dog can reach.
        ProofCase{"ShutAwayAmoebaDoesNotCount", "WWWWWWWW|W1;D;;TW|WWWWWWWW|WAA;;;;W|WWWWWWWW", 2,
                  {ProofKind::TooFewDiamonds}},
        ProofCase{"SealedAndTooFew", "WWWWWWW|W1;WTDW|WWWWWWW", 1, {ProofKind::ExitSealedOff, ProofKind::TooFewDiamonds}}));

// Caves that look hopeless but can be won (the solver's tests win each): the check must find no proof.
std::vector<ProofCase> winnableCases()
{
    std::vector<ProofCase> cases;
    for (const test::WinnableCave& c : test::winnableAfterAll())
        cases.push_back({c.name, c.drawing, c.needed, {}});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(WinnableAfterAll, ProofTable, testing::ValuesIn(winnableCases()));

// Caves that could only be won by what the rules never do: no proof either, since no bound a rule could break
// is taken for one.
INSTANTIATE_TEST_SUITE_P(
    NoProofWithoutCertainty, ProofTable,
    testing::Values(
        // The firefly's contact blast would take the dog with it, but a stone could still crush the firefly.
        ProofCase{"ExitBehindBricksBesideAFirefly", "WWWWWWWW|W1;;.X.W|W;;;QXTW|WWWWWWWW", 0, {}},
        // A firefly under a magic stone may become a butterfly whose blast reaches across the corner.
        ProofCase{"FireflyUnderAMagicStone", "WWWWWWW|W1;;;TW|W;;;;WW|WWWWW.W|WWWWWKW|WWWWWFW|WWWWWWW", 9, {}},
        ProofCase{"BlastsOpenWallAfterWall", "WWWWWWWWWW|W1;;XX;;;W|W;R;XXR;;W|W;2;XX;XXW|W;;;XX;XTW|WWWWWWWWWW", 0,
                  {}}));

TEST(CaveCheck, NamesTheCellsOfItsProof)
{
    // The exit's box: three steel cells and the brick cell nothing can reach close it.
    const CheckResult sealed = checkCave(caveOf("WWWWWWWW|W1;;;;WW|W;;;;XTW|WWWWWWWW", 0), Edition::current());
    ASSERT_EQ(kindsOf(sealed), std::vector<ProofKind>{ProofKind::ExitSealedOff});
    std::vector<Cell> cells = sealed.proofs[0].cells;
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<Cell>{{5, 2}, {6, 1}, {6, 2}, {6, 3}, {7, 2}}));
    EXPECT_NE(sealed.proofs[0].text.find("(6, 2)"), std::string::npos) << sealed.proofs[0].text;

    // Too few diamonds: the diamonds and the butterfly that can give them are named.
    const CheckResult few = checkCave(caveOf("WWWWWWWW|W1;D.B;W|W;;;R;TW|WWWWWWWW", 11), Edition::current());
    ASSERT_EQ(kindsOf(few), std::vector<ProofKind>{ProofKind::TooFewDiamonds});
    EXPECT_EQ(few.diamondBound, 10);
    EXPECT_EQ(few.proofs[0].cells, (std::vector<Cell>{{3, 1}, {5, 1}}));
    EXPECT_EQ(few.proofs[0].text, "Je potřeba 11 drahokamů, ale Zovuzové jich mohou sebrat nejvýš 10.");
}

TEST(CaveCheck, DiamondBoundIsTheSumOverEveryDogsRegion)
{
    // Dog 1 and dog 2 are shut apart but collect into the same count: 2 + 3 diamonds.
    const CaveRecord cave = caveOf("WWWWWWWWW|W1DDWW2;W|W;;;WWDDW|W;;TWW;DW|WWWWWWWWW", 5);
    const CheckResult result = checkCave(cave, Edition::current());
    EXPECT_EQ(result.diamondBound, 5);
    EXPECT_FALSE(result.provenUnwinnable());
}

TEST(CaveCheck, ReadsTheCaveAsItsEditionDoes)
{
    // Edition 0.9 knows no magic stone: the "K" is an empty cell, and no diamond can be made.
    const CaveRecord cave = caveOf("WWWWWWWW|W1;K;;;W|W;;R;R;W|W;;;;;TW|WWWWWWWW", 2);
    EXPECT_FALSE(checkCave(cave, Edition::current()).provenUnwinnable());
    EXPECT_EQ(kindsOf(checkCave(cave, Edition::get(EditionId::V09))),
              std::vector<ProofKind>{ProofKind::TooFewDiamonds});
}

TEST(CaveCheck, NoBoundWhereMagicMeetsADog)
{
    EXPECT_EQ(checkCave(caveOf("WWWWWW|W1MRTW|WWWWWW", 5), Edition::current()).diamondBound, std::nullopt);
}

std::vector<WarningKind> warningsOf(const CheckResult& result)
{
    std::vector<WarningKind> kinds;
    for (const Warning& w : result.warnings)
        kinds.push_back(w.kind);
    return kinds;
}

TEST(CaveCheck, Warnings)
{
    const Edition& e = Edition::current();
    // A good cave draws no warning.
    EXPECT_TRUE(checkCave(caveOf("WWWWWW|W1;DTW|WWWWWW", 1), e).warnings.empty());

    const CheckResult exits = checkCave(caveOf("WWWWWWW|WT1;TDW|WWWWWWW", 1), e);
    EXPECT_EQ(warningsOf(exits), std::vector<WarningKind>{WarningKind::SeveralExits});
    EXPECT_EQ(exits.warnings[0].text, "V komnatě jsou 2 cíle.");
    EXPECT_EQ(exits.warnings[0].cells, (std::vector<Cell>{{1, 1}, {4, 1}}));

    // A stone bars the only way: the exit needs more than walking and digging.
    EXPECT_EQ(warningsOf(checkCave(caveOf("WWWWWWW|W1;R;TW|WWWWWWW", 0), e)),
              (std::vector<WarningKind>{WarningKind::NoExitByWalkingAndDigging, WarningKind::NothingNeeded}));

    const CheckResult dogs = checkCave(caveOf("WWWWWWW|W4;2;TW|W;;;;1W|WWWWWWW", 1), e);
    EXPECT_EQ(warningsOf(dogs), (std::vector<WarningKind>{WarningKind::DogNumberMissing, WarningKind::DogOneLast}));
    EXPECT_EQ(dogs.warnings[0].text, "Chybí Zovuz číslo 3.");
    EXPECT_EQ(dogs.warnings[1].cells, (std::vector<Cell>{{5, 2}}));
    EXPECT_EQ(checkCave(caveOf("WWWWWWW|W5;;;TW|W;;;;;W|WWWWWWW", 0), e).warnings.back().text,
              "Chybí Zovuzové číslo 1, 2, 3, 4.");
}

// The time warning counts the ticks in which the engine reads keys, and knows that once the time is out the last
// key stays held: a dog keeps walking straight on and can still enter the exit.
TEST(CaveCheck, TimeWarningFollowsTheEnginesClock)
{
    const Edition& e = Edition::current();
    // 38 steps through the corridor, of which the last 18 are a straight run into the exit.
    const std::string corridor =
        "WWWWWWWWWWWWWWWWWWWWW|W1;;;;;;;;;;;;;;;;;;W|WWWWWWWWWWWWWWWWWWW;W|WT;;;;;;;;;;;;;;;;;;W|WWWWWWWWWWWWWWWWWWWWW";
    const std::string corridorKeys = std::string(18, 'r') + "dd" + std::string(18, 'l');

    // 3 seconds are 30 steered steps: the dog turns into the last run in time and walks it after the time is out.
    const CaveRecord drifting = caveOf(corridor, 0, 3);
    EXPECT_TRUE(engineWins(drifting, corridorKeys));
    const CheckResult slow = checkCave(drifting, e);
    EXPECT_EQ(warningsOf(slow), (std::vector<WarningKind>{WarningKind::TimeShorterThanWalk, WarningKind::NothingNeeded}));
    EXPECT_EQ(slow.warnings[0].text,
              "Čas komnaty (3 s) je kratší než nejkratší cesta k cíli, nejméně 38 kroků (3,8 s): Zovuz do cíle "
              "dojde, jen když po vypršení času půjde dál rovně.");
    EXPECT_EQ(slow.warnings[0].cells.size(), 38u);
    EXPECT_EQ(slow.warnings[0].cells.back(), (Cell{1, 3}));

    // 2 seconds are 20 steered steps, one too few to turn into the last run.
    const CaveRecord tooSlow = caveOf(corridor, 0, 2);
    EXPECT_FALSE(engineWins(tooSlow, corridorKeys));
    EXPECT_EQ(checkCave(tooSlow, e).warnings[0].text,
              "Čas komnaty (2 s) nestačí ani na nejkratší cestu k cíli: Zovuz na ni potřebuje nejméně 38 kroků "
              "(3,8 s) a po vypršení času jde už jen rovně.");

    // Four seconds are enough for the whole walk.
    EXPECT_TRUE(warningsOf(checkCave(caveOf(corridor, 1, 4), e)).empty());

    // The clock adds 0.1 s a tick in double precision: ten additions stay below one second, so a 1-second cave
    // reads keys in 11 ticks, and an 11-step walk that turns at its end is won in time.
    const CaveRecord elevenTicks = caveOf("WWWWWWWWWWWWW|W1;;;;;;;;;;W|WWWWWWWWWWWTW|WWWWWWWWWWWWW", 0, 1);
    EXPECT_TRUE(engineWins(elevenTicks, std::string(10, 'r') + "d"));
    EXPECT_EQ(warningsOf(checkCave(elevenTicks, e)), std::vector<WarningKind>{WarningKind::NothingNeeded});
}

// Every cave that ships with the four programs has a recording that wins it: none may be proven unwinnable. Nor
// may the check warn of a slip (a time too short for the walk, nothing needed, several exits, a dog number left
// out, dog 1 last): the one warning a shipped cave may earn is that its exit is reached only with a push, a
// creature or a blast, which is how many caves are meant to be played.
TEST(CaveCheck, NoShippedCaveIsProvenUnwinnableOrWarnedOfASlip)
{
    namespace fs = std::filesystem;
    const fs::path data = ZOVUZ_DATA_DIR;
    const std::vector<std::pair<fs::path, EditionId>> files = {
        {data / "komnaty/01_vyuka.tp", EditionId::Current},
        {data / "komnaty/02_cesta_do_hlubin.tp", EditionId::Current},
        {data / "komnaty/03_mistrovske_komnaty.tp", EditionId::Current},
        {data / "editions/0.999/Komnaty/podzemi.tp", EditionId::V0999},
        {data / "editions/0.99/Komnaty/drahokamy.tp", EditionId::V099},
        {data / "editions/0.9/Komnaty/jeskyne.tap", EditionId::V09},
    };
    int checked = 0;
    for (const auto& [path, id] : files) {
        const Edition& edition = Edition::get(id);
        for (int n = 1; n <= 99; ++n) {
            const tool::EditionCaveResult loaded = tool::loadEditionCave(path.string(), n, edition);
            ASSERT_TRUE(loaded.error.empty()) << loaded.error;
            if (!loaded.cave)
                continue;
            const CheckResult result = checkCave(ParseCave(loaded.cave->line, edition.caveLineHasSlime), edition);
            EXPECT_FALSE(result.provenUnwinnable()) << path << " cave " << n << ": " << result.proofs[0].text;
            for (const Warning& warning : result.warnings)
                EXPECT_EQ(warning.kind, WarningKind::NoExitByWalkingAndDigging)
                    << path << " cave " << n << ": " << warning.text;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 10 + 16 + 14 + 5 + 5 + 5);
}

TEST(CheckCommand, ExitStatusAndOutput)
{
    namespace fs = std::filesystem;
    std::istringstream in;
    std::ostringstream out, err;
    tool::Io io{in, out, err};
    const std::string vyuka = (fs::path(ZOVUZ_DATA_DIR) / "komnaty/01_vyuka.tp").string();
    EXPECT_EQ(tool::runTool({"check", vyuka, "--cave", "1"}, io), 0);
    EXPECT_NE(out.str().find("verdict: no proof that it cannot be won"), std::string::npos) << out.str();

    out.str("");
    EXPECT_EQ(tool::runTool({"check", std::string(NewCavePath), "--cave", "1"}, io), 0);
    EXPECT_NE(out.str().find("warning: Není potřeba žádný drahokam"), std::string::npos) << out.str();

    // A collection whose second cave shuts its exit behind steel.
    const fs::path dir = fs::path(testing::TempDir()) / "check_command";
    fs::create_directories(dir);
    Collection collection;
    collection.caveCount = 2;
    collection.caves[1] = NewCaveLine();
    CaveRecord shut = caveOf("WWWWWWWWWWWWWWWWWWW|W1;;;;;;;;;;;;;;;;W|W;;;;;;;;;;;;;;;WWW|W;;;;;;;;;;;;;;;WTW|WWWWWWWWWWWWWWWWWWW"
                             "|WWWWWWWWWWWWWWWWWWW|WWWWWWWWWWWWWWWWWWW|WWWWWWWWWWWWWWWWWWW|WWWWWWWWWWWWWWWWWWW"
                             "|WWWWWWWWWWWWWWWWWWW|WWWWWWWWWWWWWWWWWWW", 0);
    shut.Name = utf8ToCp1250("Zavřeno");
    collection.caves[2] = CaveToLine(shut);
    const std::string path = (dir / "shut.tp").string();
    ASSERT_TRUE(writeCollection(path, collection));
    out.str("");
    EXPECT_EQ(tool::runTool({"check", path, "--cave", "2"}, io), 1);
    EXPECT_EQ(out.str(), "cave: 2 \"Zavřeno\"\n"
                         "diamonds: 0 needed, at most 0 to collect\n"
                         "verdict: cannot be won\n"
                         "proof: Cíl (17, 3) je uzavřen políčky, která žádné pravidlo nezmění (ocelí a zdmi, ke kterým "
                         "nedosáhne žádný výbuch): žádný Zovuz k němu nedojde.\n"
                         "  cells: (16, 3) (17, 2) (17, 4) (18, 3) (17, 3)\n"
                         "warning: Není potřeba žádný drahokam: cíl se otevře hned na začátku.\n");

    for (const tool::Args& bad : std::vector<tool::Args>{{"check", vyuka},
                                                         {"check", vyuka, "--cave", "x"},
                                                         {"check", "--cave", "1"},
                                                         {"check", vyuka, "--cave", "1", "--edition", "7"},
                                                         {"check", (dir / "missing.tp").string(), "--cave", "1"},
                                                         {"check", vyuka, "--cave", "42"}}) {
        err.str("");
        EXPECT_EQ(tool::runTool(bad, io), 2) << bad.size();
        EXPECT_FALSE(err.str().empty());
    }
}

} // namespace
