#include <gtest/gtest.h>

#include "cave/cave_line.h"
#include "rule_run.h"

namespace zovuz::test {
namespace {

// A stone falls on the object in the middle of a 3 x 3 cave; the kind of the explosion follows from that object.
TEST(Explosions, KindsStagesAndResults)
{
    struct Case {
        char crushed;
        std::string stages; // the block's letter after ticks 1 to 4
        char result;
        char resultFall;
    };
    const Case cases[] = {
        {'F', "abcd", '.', '0'},
        {'1', "efgh", '.', '0'},
        {'L', "ijkl", 'R', '2'},
        {'U', "mnop", 'D', '2'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crushed);
        RuleRun run(std::string(".R.|.") + c.crushed + ".|...", "030|000|000");
        for (int t = 0; t < 4; ++t) {
            run.tick();
            const std::string s(3, c.stages[static_cast<std::size_t>(t)]);
            EXPECT_EQ(run.grid(), text(s + "|" + s + "|" + s)) << "tick " << t + 1;
            EXPECT_EQ(run.fall(), text("000|000|000"));
        }
        run.tick();
        const std::string r(3, c.result), rf(3, c.resultFall);
        EXPECT_EQ(run.grid(), text(r + "|" + r + "|" + r));
        EXPECT_EQ(run.fall(), text(rf + "|" + rf + "|" + rf));
    }
}

// The explosion sprite shows the start stage when the block is set up and each new stage as the cells advance.
TEST(Explosions, NoteAndSpriteFrames)
{
    RuleRun run(".R.|.U.|...", "030|000|000");
    run.tick();
    EXPECT_EQ(run.calls("noteO"), (std::vector<std::string>{"noteOn 65 127", "noteOff 65"}));
    EXPECT_EQ(run.calls("slot 16"), std::vector<std::string>{"slot 16 12"});
    run.game.view.clear();
    run.tick();
    EXPECT_EQ(run.calls("slot 16"), std::vector<std::string>(9, "slot 16 13"));
    EXPECT_EQ(run.calls("paint").size(), 9u);
    EXPECT_TRUE(run.calls("noteO").empty());
}

TEST(Explosions, SteelWallsAndTheRingSurvive)
{
    RuleRun run("RW.|F..|...", "300|000|000");
    run.tick();
    EXPECT_EQ(run.grid(), text("aW.|aa.|aa."));
    for (int y = -1; y <= 3; ++y)
        EXPECT_EQ(run.f().obj(-1, y), Obj::SteelWall);
    EXPECT_EQ(run.f().obj(0, -1), Obj::SteelWall);
    run.ticks(4);
    EXPECT_EQ(run.grid(), text(".W.|...|..."));
}

// Everything else in the block goes: earth, walls, stones, amoeba, slime, other creatures, the exit, dogs.
TEST(Explosions, DestroysEverythingButSteel)
{
    RuleRun run("TRA|XU2|SLM", "030|100|000");
    run.tick();
    EXPECT_EQ(run.grid(), text("mmm|mmm|mmm"));
    EXPECT_FALSE(run.f().Dogs[2].Alive);
    run.ticks(4);
    EXPECT_EQ(run.grid(), text("DDD|DDD|DDD"));
}

// The later of two overlapping explosions restarts the shared cells with its own kind.
TEST(Explosions, OverlappingExplosionsTakeTheLaterKind)
{
    RuleRun run(".R.R.|.F.U.|.....", "03030|00000|00000");
    run.tick();
    EXPECT_EQ(run.grid(), text("aammm|aammm|aammm"));
    run.ticks(4);
    EXPECT_EQ(run.grid(), text("..DDD|..DDD|..DDD"));
}

// The cells an explosion leaves are done for the tick in which they appear: a stone above a hole falls a tick later.
TEST(Explosions, LeftStonesFallInTheNextTick)
{
    RuleRun run(".R.|.L.|...|...", "030|000|000|000");
    run.ticks(5);
    EXPECT_EQ(run.grid(), text("RRR|RRR|RRR|..."));
    EXPECT_EQ(run.fall(), text("222|222|222|000"));
    run.tick();
    EXPECT_EQ(run.grid(), text("RRR|RRR|...|RRR"));
    EXPECT_EQ(run.fall(), text("222|222|000|333"));
}

// An exploding cell is neither empty nor loose nor a creature: nothing moves into it or acts on it.
TEST(Explosions, ExplodingCellsBlockEverything)
{
    RuleRun run("R|a|.", "3|0|0");
    run.tick();
    EXPECT_EQ(run.grid(), text("R|b|."));
    EXPECT_EQ(run.fall(), text("2|0|0"));
}

// Editions without explosion stages write the block's result at once.
TEST(Explosions, WithoutStagesTheResultAppearsAtOnce)
{
    struct Case {
        char crushed;
        char result;
        char resultFall;
    };
    const Case cases[] = {{'F', '.', '0'}, {'1', '.', '0'}, {'B', 'D', '2'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crushed);
        RecordingView view;
        ManualKeys keys;
        ScriptedRandom random;
        Engine engine(view, keys, random, Edition::get(EditionId::V0999));
        CaveRecord cave = ParseCave(caveLine({"WRW", std::string("W") + c.crushed + "W", ";;;"}));
        engine.PaintCave(CaveToLine(cave, false));
        EngineProbe(engine).field().fall(1, 0) = Fall::Falling;
        engine.Start();
        engine.Tick();
        const std::string r(1, c.result), rf(1, c.resultFall);
        EXPECT_EQ(gridText(engine), text("W" + r + "W|W" + r + "W|" + r + r + r));
        EXPECT_EQ(fallText(engine), text("0" + rf + "0|0" + rf + "0|" + rf + rf + rf));
        EXPECT_EQ(view.count("noteOn 65 127"), 1);
    }
}

// The final pass clears each cell's mark when it reaches the cell. Of the cells an explosion started in that pass
// marks, only those already passed (the row above, the left neighbour and the centre) stay marked for the next
// tick; the cell right of the centre does not, nor do the cells below. The butterfly touches dog 1 in the final
// pass of the first tick. Without stages the nine diamonds lie at once, and in the second tick only the marked
// ones stay put: the diamond right of the centre rolls right, the one at the bottom left rolls left. With stages
// the explosion pass marks the block again in every tick up to the diamonds, so that in the tick after it every
// diamond that can roll does.
TEST(Explosions, TheFinalPassKeepsOnlyThePassedCellsOfAnExplosionMarked)
{
    const std::vector<std::string> cave = {
        "WWWWWWWWWW",
        "W........W",
        "W..XXXX..W",
        "W..XB....W",
        "W..X1X...W",
        "W..XXXX.2W",
        "WWWWWWWWWW",
    };
    const std::string diamondsLie = "WWWWWWWWWW|W........W|W..DDDX..W|W..DDD...W|W..DDD...W|W..XXXX.2W|WWWWWWWWWW";
    struct Case {
        EditionId id;
        std::string nextTick;
    };
    const Case cases[] = {
        {EditionId::V0999, "WWWWWWWWWW|W........W|W..DDDX..W|W..DD.D..W|W.D.DD...W|W..XXXX.2W|WWWWWWWWWW"},
        {EditionId::V099, "WWWWWWWWWW|W........W|W..DDDX..W|W..DD.D..W|W.D.DD...W|W..XXXX.2W|WWWWWWWWWW"},
        {EditionId::V09, "WWWWWWWWWW|W........W|W..DDDX..W|W..DD.D..W|W.D.DD...W|W..XXXX.2W|WWWWWWWWWW"},
        {EditionId::Current, "WWWWWWWWWW|W........W|W.D.DDX..W|W.D.D.D..W|W.D.DD...W|W..XXXX.2W|WWWWWWWWWW"},
    };
    for (const Case& c : cases) {
        const Edition& edition = Edition::get(c.id);
        SCOPED_TRACE(std::string(edition.label));
        RecordingView view;
        ManualKeys keys;
        ScriptedRandom random;
        Engine engine(view, keys, random, edition);
        engine.setReplay(false);
        engine.PaintCave(CaveToLine(ParseCave(caveLine(cave)), edition.caveLineHasSlime));
        engine.Start();
        engine.Tick();
        // The stages take four more ticks before the diamonds lie.
        for (int t = 0; edition.stagedExplosions && t < 4; ++t)
            engine.Tick();
        EXPECT_EQ(gridText(engine), text(diamondsLie));
        engine.Tick();
        EXPECT_EQ(gridText(engine), text(c.nextTick));
    }
}

} // namespace
} // namespace zovuz::test
