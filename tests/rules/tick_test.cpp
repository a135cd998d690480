// The tick's order of passes, its DoneGrid marks and -1 cells, the amoeba growth draws, the clock and the
// time-out, dead dogs and the restart pulse.

#include <gtest/gtest.h>

#include "cave/cave_line.h"
#include "rules/recording_format.h"
#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

TEST(Tick, FinalPassEmptiesVacatedCellsAndRestoresHeadings)
{
    TestGame game;
    game.play({"1.;Q;", ";;;;;"});
    PlayField& f = game.f();
    f.obj(1, 0) = Obj::Vacated;
    f.dir(3, 0) = 30; // a firefly that has moved this tick is not moved again
    game.view.clear();
    game.engine.Tick();
    EXPECT_EQ(f.obj(1, 0), Obj::Empty);
    EXPECT_EQ(f.obj(3, 0), Obj::Firefly);
    EXPECT_EQ(f.dir(3, 0), 3);
    EXPECT_EQ(game.view.count("paint 1 0 0"), 1);
    EXPECT_EQ(game.view.count("paint 3 0 6"), 1);
}

TEST(Tick, MainPassSkipsMarkedCellsAndFinalPassClearsMarks)
{
    TestGame game;
    game.play({"1R.", "...", "..."});
    game.f().done(1, 0) = true;
    game.engine.Tick();
    EXPECT_EQ(gridText(game.engine), "1R.\n...\n...\n");
    EXPECT_FALSE(game.f().done(1, 0));
    game.engine.Tick();
    EXPECT_EQ(gridText(game.engine), "1..\n.R.\n...\n");
}

TEST(Tick, ExplosionPassRunsBeforeTheMainPass)
{
    TestGame game;
    game.play({"1..", "...", "..."});
    PlayField& f = game.f();
    f.obj(1, 0) = Obj::Explosion;
    f.dir(1, 0) = 15;
    game.engine.Tick();
    // Resolved into a diamond and marked, so it does not fall in the same tick.
    EXPECT_EQ(gridText(game.engine), "1D.\n...\n...\n");
    EXPECT_EQ(fallText(game.engine), "020\n000\n000\n");
    game.engine.Tick();
    EXPECT_EQ(gridText(game.engine), "1..\n.D.\n...\n");
}

TEST(Tick, ExplosionOfTheFinalPassKeepsMarksOfCellsAlreadyPassed)
{
    TestGame game;
    game.play({";;;", ";F;", ";1;", "..."});
    game.engine.Tick();
    const PlayField& f = game.f();
    EXPECT_EQ(gridText(game.engine), "aaa\naaa\naaa\n...\n");
    for (CellPos c : {CellPos{0, 0}, CellPos{1, 0}, CellPos{2, 0}, CellPos{0, 1}, CellPos{1, 1}})
        EXPECT_TRUE(f.done(c.x, c.y)) << c.x << "," << c.y;
    for (CellPos c : {CellPos{2, 1}, CellPos{0, 2}, CellPos{1, 2}, CellPos{2, 2}})
        EXPECT_FALSE(f.done(c.x, c.y)) << c.x << "," << c.y;
    // The dog's death is found by the next tick.
    EXPECT_TRUE(f.Dogs[1].Alive);
    game.engine.Tick();
    EXPECT_FALSE(f.Dogs[1].Alive);
}

// A rule sees what the rules of the cells before it in the same pass left, also where that emptied a cell beside
// it: a stone that falls away from a growing wall makes room into which the wall grows in the same tick, and
// where explosions act at once, a stone that blows up a firefly clears the way for a stone two cells right of it,
// which rolls in the same tick. The caves are wider than sixteen cells, the rows the main pass marks sixteen
// cells at a time, and what acts stands in the last sixteen.
TEST(Tick, RulesSeeCellsEmptiedEarlierInTheirRow)
{
    struct Case {
        const char* name;
        EditionId edition;
        std::vector<std::string> cave;
        std::vector<std::string> fall; // FallGrid as set up where empty
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"the stone beside the wall falls",
         EditionId::Current,
         {";;;;;;;;;;;;;;;;;RE;", ";;;;;;;;;;;;;;;;;.;;", "1;;;;;;;;;;;;;;;;;;;"},
         {},
         {";;;;;;;;;;;;;;;;;EE;", ";;;;;;;;;;;;;;;;;R;;", "1;;;;;;;;;;;;;;;;;;;"}},
        {"an explosion two cells left of a stone on a wall",
         EditionId::V099,
         {";;;;;;;;;;;;;;;R;R;;", ";;;;;;;;;;;;;;;F;X;;", "1;;;;;;;;;;;;;;;;;;;"},
         {"00000000000000030200", "00000000000000000100", "00000000000000000000"},
         {";;;;;;;;;;;;;;..R.;;", ";;;;;;;;;;;;;;...X;;", "1;;;;;;;;;;;;;...;;;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Edition& edition = Edition::get(c.edition);
        RecordingView view;
        ManualKeys keys;
        ScriptedRandom random;
        Engine engine(view, keys, random, edition);
        engine.PaintCave(CaveToLine(ParseCave(caveLine(c.cave)), edition.caveLineHasSlime));
        engine.Start();
        PlayField& f = EngineProbe(engine).field();
        for (std::size_t y = 0; y < c.fall.size(); ++y)
            for (std::size_t x = 0; x < c.fall[y].size(); ++x)
                f.fall(static_cast<int>(x), static_cast<int>(y)) = static_cast<std::uint8_t>(c.fall[y][x] - '0');
        engine.Tick();
        std::string expected;
        for (const std::string& row : c.after)
            expected += row + '\n';
        EXPECT_EQ(gridText(engine), expected);
    }
}

TEST(Tick, CaveWithoutAmoebaStillDrawsEveryTick)
{
    TestGame game;
    game.play({"1.."});
    game.engine.setRecording(true);
    game.random.willDraw(7, 32);
    game.engine.Tick();
    const std::string& buffer = game.engine.RecordBuffer();
    EXPECT_TRUE(buffer.ends_with("\r\nHAAB \r\n"));
}

TEST(Tick, FastAmoebaDrawsAmongFour)
{
    TestGame game;
    game.play({"1......", ".......", "...A...", ".......", "......."});
    game.engine.setRecording(true);
    game.f().AmoebaState = 1;
    game.random.willDraw(3, 4);
    game.engine.Tick();
    EXPECT_TRUE(game.engine.RecordBuffer().ends_with("\r\nDAAB \r\n"));
    EXPECT_EQ(game.f().obj(3, 1), Obj::Empty);
}

TEST(Tick, AmoebaGrowsIntoTheDrawnCandidateInPassOrder)
{
    const std::vector<std::string> cave = {"1.........", "....;A....", ".....;....", "..........",
                                           ".........."};
    // Candidates in reading order: (5,0), (4,1), (6,1), (5,2).
    struct Case {
        std::string line;
        CellPos grown;
    };
    const Case cases[] = {
        {"BBAAB ", {5, 0}},
        {"BCAAB ", {4, 1}},
        {"BEAAB ", {5, 2}},
        {"BZAAB ", {5, 2}}, // a damaged value is clamped into 1..count
    };
    for (const Case& c : cases) {
        TestGame game;
        game.replay(cave, {c.line});
        game.engine.Tick();
        EXPECT_EQ(game.f().obj(c.grown.x, c.grown.y), Obj::Amoeba) << c.line;
        int amoeba = 0;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 10; ++x)
                amoeba += game.f().obj(x, y) == Obj::Amoeba;
        EXPECT_EQ(amoeba, 2) << c.line;
    }
}

// Two rows of amoeba between rows of earth in an 80 x 20 cave: 320 candidates, 160 amoeba cells (below the
// size limit of 363). Candidate 200 in reading order is (39, 9).
std::vector<std::string> amoebaRows()
{
    std::vector<std::string> rows(20, std::string(80, '.'));
    rows[5] = rows[10] = std::string(80, 'A');
    rows[4] = rows[6] = rows[9] = rows[11] = std::string(80, ';');
    rows[0][0] = '1';
    return rows;
}

std::string markedDraw200()
{
    std::string draw(1, LongDrawMark);
    draw += static_cast<char>(65 + 200 / 191);
    draw += static_cast<char>(65 + 200 % 191);
    return draw;
}

TEST(Tick, DrawAboveOneHundredNinetyIsRecordedWithMark)
{
    TestGame game;
    game.play(amoebaRows());
    game.engine.setRecording(true);
    game.random.willDraw(1, 32);
    game.random.willDraw(200, 320);
    game.engine.Tick();
    EXPECT_TRUE(game.engine.RecordBuffer().ends_with("\r\nB" + markedDraw200() + "AAB \r\n"));
    EXPECT_EQ(game.f().obj(39, 9), Obj::Amoeba);
}

TEST(Tick, ReplayReadsMarkedDraw)
{
    TestGame game;
    game.replay(amoebaRows(), {"B" + markedDraw200() + "AAB "});
    game.engine.Tick();
    EXPECT_EQ(game.f().obj(39, 9), Obj::Amoeba);
    EXPECT_EQ(game.f().obj(38, 9), Obj::Earth);
    EXPECT_TRUE(game.engine.running());
}

TEST(Tick, ClockReadsInputInTheEleventhTickOfOneSecond)
{
    CaveSettings oneSecond;
    oneSecond.timeLimit = 1;
    TestGame game;
    game.play({"1.........."}, oneSecond);
    game.engine.setRecording(true);
    game.keys.hold(VirtualKey::Right);
    game.ticks(10);
    EXPECT_EQ(game.f().ElapsedTime, 0.9999999999999999);
    game.engine.Tick();
    game.keys.releaseAll();
    game.engine.Tick();
    game.engine.Tick();
    const std::string& buffer = game.engine.RecordBuffer();
    // Tick 11 still polls the keyboard; ticks 12 and 13 do not, and the last key stays in force.
    EXPECT_TRUE(buffer.ends_with("ahABE \r\n" "aE \r\n" "aE \r\n")) << buffer.substr(buffer.size() - 30);
    EXPECT_EQ(game.f().Dogs[1].X, 10);
}

TEST(Tick, TimeLabelCountsDownAndStopsAtZero)
{
    CaveSettings settings;
    settings.timeLimit = 150;
    TestGame game;
    game.play({"1.."}, settings);
    game.view.clear();
    game.engine.Tick();
    EXPECT_EQ(game.view.callsStartingWith("counter time"), std::vector<std::string>{"counter time 149"});
    game.ticks(1499);
    EXPECT_EQ(game.view.callsStartingWith("counter time").back(), "counter time 0");
    game.view.clear();
    game.ticks(3);
    // The clock passes the limit once more; the label never shows a negative time.
    EXPECT_GT(game.f().ElapsedTime, 150.0);
    EXPECT_TRUE(game.view.callsStartingWith("counter time").empty());
}

TEST(Tick, DeadDogsAreFoundAfterTheInput)
{
    TestGame game;
    game.play({"1.2.3"});
    game.f().obj(2, 0) = Obj::Empty;
    game.view.clear();
    game.engine.Tick();
    EXPECT_FALSE(game.f().Dogs[2].Alive);
    EXPECT_TRUE(game.f().Dogs[3].Alive);
    EXPECT_EQ(game.view.callsStartingWith("panel"), std::vector<std::string>{"panel 1 dead 2"});
}

TEST(Tick, RestartAreaPulsesRedInAGameAndBlueInAReplay)
{
    TestGame game;
    game.play({"1.."});
    game.ticks(17);
    std::vector<std::string> expected;
    for (int level : {111, 135, 159, 183, 207, 231, 255, 255, 231, 207, 183, 159, 135, 111, 87, 87, 111})
        expected.push_back("pulse " + std::to_string(level) + " red");
    EXPECT_EQ(game.view.callsStartingWith("pulse"), expected);

    TestGame replay;
    replay.replay({"1.."}, {"QAAB "});
    replay.engine.Tick();
    EXPECT_EQ(replay.view.callsStartingWith("pulse").size(), 1u);
    EXPECT_TRUE(replay.view.callsStartingWith("pulse").front().ends_with("blue"));
}

TEST(Tick, SoundIsSilencedAtTheStartOfEveryTick)
{
    TestGame game;
    game.play({"1.."});
    game.view.clear();
    game.engine.Tick();
    ASSERT_GE(game.view.calls.size(), 2u);
    EXPECT_EQ(game.view.count("silence"), 1);
}

} // namespace
} // namespace zovuz::test
