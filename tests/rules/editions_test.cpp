// What the four editions do differently while a cave runs: their messages, their sounds, their explosions, the
// letters they know, the bonus for extra dogs, and the messages on cells of 0.9 game files.

#include <gtest/gtest.h>

#include "cave/cave_line.h"
#include "cave/cp1250.h"
#include "rule_run.h"

namespace zovuz::test {
namespace {

const Edition& edition(EditionId id) { return Edition::get(id); }

// A cave run under one edition as a game, with scripted keys and draws; its cave line in the edition's layout.
struct Game {
    explicit Game(EditionId id) : id(id), engine(view, keys, random, edition(id)) {}

    EditionId id;
    RecordingView view;
    ManualKeys keys;
    ScriptedRandom random;
    Engine engine;

    PlayField& f() { return EngineProbe(engine).field(); }

    void play(const std::string& drawing, const CaveSettings& settings = {})
    {
        const CaveRecord cave = ParseCave(caveLine(rows(drawing), settings));
        engine.setReplay(false);
        engine.PaintCave(CaveToLine(cave, edition(id).caveLineHasSlime));
        engine.Start();
    }
    // The drum notes sent, "noteOn 40 31" and the like.
    std::vector<std::string> notes() const { return view.callsStartingWith("noteOn"); }
    // Every message shown, as "message TEXT R G B".
    std::vector<std::string> messages() const { return view.callsStartingWith("message"); }
};

constexpr EditionId AllEditions[] = {EditionId::Current, EditionId::V0999, EditionId::V099, EditionId::V09};

std::string nameOf(EditionId id) { return std::string(edition(id).toolName); }

TEST(Editions, StartGreetsOneDogAndSeveralDogs)
{
    struct Case {
        EditionId id;
        std::string severalDogs;
    };
    const Case cases[] = {
        {EditionId::Current, "Narodili se 2 Zovuzové"},
        {EditionId::V0999, "Narodilo se pár Zovuzů."},
        {EditionId::V099, "Narodilo se pár Zovuzů."},
        {EditionId::V09, "Zovuz se narodil."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        Game one(c.id);
        one.play("1..|...");
        EXPECT_EQ(one.messages().back(), messageCall("Zovuz se narodil.", Colours::White));
        Game several(c.id);
        several.play("1..|..2");
        EXPECT_EQ(several.messages().back(), messageCall(c.severalDogs, Colours::White));
    }
}

TEST(Editions, ExitAndAmoebaMessages)
{
    struct Case {
        EditionId id;
        std::string exitOpens, amoebaFaster, amoebaStone;
    };
    const Case cases[] = {
        {EditionId::Current, "Cíl otevřen.", "Améba začala růst rychleji.", "Améba zkameněla"},
        {EditionId::V0999, "Cíl je otevřen.", "Améba začíná růst rychleji.", "Améba právě zkameněla"},
        {EditionId::V099, "Cíl je otevřen.", "Améba začíná růst rychleji.", "Améba právě zkameněla"},
        {EditionId::V09, "Cíl je otevřen.", "Améba začíná růst rychleji.", "Améba právě zkameněla"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        Game exit(c.id);
        CaveSettings noDiamonds;
        noDiamonds.diamondsNeeded = 0;
        exit.play("1.T|...", noDiamonds);
        exit.engine.Tick();
        EXPECT_EQ(exit.view.count(messageCall(c.exitOpens, Colours::White)), 1);

        // Amoeba with room to grow speeds up once its time is over.
        Game faster(c.id);
        CaveSettings early;
        early.amoebaTime = 0;
        faster.play("1..|..A", early);
        faster.engine.Tick();
        EXPECT_EQ(faster.view.count(messageCall(c.amoebaFaster, Colours::Green)), 1);

        // Three amoeba cells of twelve reach the size limit and turn to stone.
        Game stone(c.id);
        stone.play("AAA|...|...|1..");
        stone.engine.Tick();
        EXPECT_EQ(stone.view.count(messageCall(c.amoebaStone, Colours::Green)), 1);
    }
}

// A stone or a diamond lands on a dog; a firefly touches a dog. Which of them each edition tells the player.
TEST(Editions, DeathMessages)
{
    struct Case {
        EditionId id;
        std::string byStone, byDiamond, byFirefly; // "" for no message
    };
    const Case cases[] = {
        {EditionId::Current, "", "", ""},
        {EditionId::V0999, "Zovuz byl zabit.", "Zovuz byl zabit.", "Zovuz byl zabit."},
        {EditionId::V099, "Zovuz byl zabit.", "Zovuz byl zabit.", ""},
        {EditionId::V09, "Zovuz byl zabit kamenem", "Zovuz byl zabit diamantem", ""},
    };
    const auto deathMessages = [](const Game& game) {
        std::vector<std::string> out;
        for (const std::string& call : game.messages())
            if (call.find("zabit") != std::string::npos)
                out.push_back(call);
        return out;
    };
    const auto expected = [](const std::string& text) {
        return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{messageCall(text, Colours::White)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        for (const char falling : {'R', 'D'}) {
            Game game(c.id);
            game.play(std::string("W") + falling + "W|W1W|;;;");
            game.f().fall(1, 0) = Fall::Falling;
            game.engine.Tick();
            EXPECT_EQ(game.f().Dogs[1].Alive, false);
            EXPECT_EQ(deathMessages(game), expected(falling == 'R' ? c.byStone : c.byDiamond)) << falling;
        }
        Game touched(c.id);
        touched.play("WWWW|W1FW|WWWW");
        touched.engine.Tick();
        EXPECT_NE(touched.f().obj(1, 1), Obj::Dog);
        EXPECT_EQ(deathMessages(touched), expected(c.byFirefly));
    }
}

// Staged editions show the explosion's frames for four ticks; the others leave the result in the tick of the
// explosion.
TEST(Editions, ExplosionsStagedOrAtOnce)
{
    for (const EditionId id : AllEditions) {
        SCOPED_TRACE(nameOf(id));
        Game game(id);
        game.play("WRW|WBW|W1W");
        game.f().fall(1, 0) = Fall::Falling;
        game.engine.Tick();
        const std::string after = edition(id).stagedExplosions ? "WmW|WmW|WmW" : "WDW|WDW|WDW";
        EXPECT_EQ(gridText(game.engine), text(after));
        EXPECT_EQ(game.view.count("noteOn 65 127"), edition(id).sound ? 1 : 0);
    }
}

// Digging, pushing, taking a diamond, a landing and an explosion: which of them sound.
TEST(Editions, Sounds)
{
    struct Case {
        EditionId id;
        bool dig, push, diamond, landing, explosion;
    };
    const Case cases[] = {
        {EditionId::Current, true, true, true, true, true},
        {EditionId::V0999, true, true, true, true, true},
        {EditionId::V099, false, false, true, true, true},
        {EditionId::V09, false, false, false, false, false},
    };
    const auto sounded = [](const Game& game, const std::string& prefix) {
        for (const std::string& note : game.notes())
            if (note.starts_with(prefix))
                return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        Game dig(c.id);
        dig.play("1;D|;;;");
        dig.keys.hold(VirtualKey::Right);
        dig.engine.Tick();
        EXPECT_EQ(sounded(dig, "noteOn 40 31"), c.dig);
        dig.engine.Tick();
        EXPECT_EQ(sounded(dig, "noteOn 71 127") || sounded(dig, "noteOn 72 127"), c.diamond);

        Game push(c.id);
        push.play("1R.|;;;");
        push.random.willDraw(NoGrowth, 32);
        push.random.willDraw(1, 4);
        push.keys.hold(VirtualKey::Right);
        push.engine.Tick();
        EXPECT_EQ(push.f().obj(2, 0), Obj::Stone); // pushed, heard or not
        EXPECT_EQ(sounded(push, "noteOn 61 127"), c.push);

        Game landing(c.id);
        landing.play("R.1|...|;;;");
        landing.engine.Tick();
        landing.engine.Tick();
        EXPECT_EQ(landing.f().fall(0, 1), Fall::Resting);
        EXPECT_EQ(sounded(landing, "noteOn 63 127"), c.landing);

        Game explosion(c.id);
        explosion.play("WWWW|W1FW|WWWW");
        explosion.engine.Tick();
        EXPECT_EQ(sounded(explosion, "noteOn 65 127"), c.explosion);
    }
}

// Letters an edition does not know are empty cells, whatever the cave line holds.
TEST(Editions, UnknownLettersAreEmptyCells)
{
    struct Case {
        EditionId id;
        std::string grid;
    };
    const Case cases[] = {
        {EditionId::Current, "1SLEVKFY|WWWWWWWW"},
        {EditionId::V0999, "1....KF.|WWWWWWWW"},
        {EditionId::V099, "1.....F.|WWWWWWWW"},
        {EditionId::V09, "1.....F.|WWWWWWWW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        Game game(c.id);
        // The older editions know the butterfly only facing right ("B"), not facing left ("Y").
        game.play("1SLEVKFY|WWWWWWWW");
        EXPECT_EQ(gridText(game.engine), text(c.grid));
    }
}

// 0.99 pays 125 points for every live dog beyond the one that reached the exit.
TEST(Editions, ExtraDogBonusAtTheWin)
{
    CaveSettings open;
    open.diamondsNeeded = 0;
    for (const EditionId id : AllEditions) {
        SCOPED_TRACE(nameOf(id));
        Game game(id);
        game.play("1T.|2.3", open);
        game.f().Body = 1000;
        game.keys.hold(VirtualKey::Right);
        game.engine.Tick();
        ASSERT_TRUE(game.engine.won());
        const int bonus = edition(id).extraDogBonus * 2;
        EXPECT_EQ(game.f().Body, 1000 + bonus);
        EXPECT_EQ(game.view.count("counter points " + std::to_string(1000 + bonus)), bonus != 0 ? 1 : 0);
    }
    // A dead dog pays nothing; a single dog pays nothing.
    Game fewer(EditionId::V099);
    fewer.play("1T.|2.3", open);
    fewer.f().Dogs[3].Alive = false;
    fewer.f().obj(2, 1) = Obj::Empty;
    fewer.keys.hold(VirtualKey::Right);
    fewer.engine.Tick();
    ASSERT_TRUE(fewer.engine.won());
    EXPECT_EQ(fewer.f().Body, 125);
    Game alone(EditionId::V099);
    alone.play("1T.|...", open);
    alone.keys.hold(VirtualKey::Right);
    alone.engine.Tick();
    ASSERT_TRUE(alone.engine.won());
    EXPECT_EQ(alone.f().Body, 0);
}

// A replay that runs out before the exit is no win and pays no bonus.
TEST(Editions, NoExtraDogBonusWithoutAWin)
{
    RecordingView view;
    ManualKeys keys;
    ScriptedRandom random;
    Engine engine(view, keys, random, edition(EditionId::V099));
    LineSource lines;
    lines.lines = {"BAAB "};
    CaveSettings open;
    open.diamondsNeeded = 0;
    const CaveRecord cave = ParseCave(caveLine(rows("1T.|2.3"), open));
    engine.Replay(Encode(CaveToLine(cave, false)), lines);
    engine.Start();
    for (int i = 0; i < 5 && engine.running(); ++i)
        engine.Tick();
    EXPECT_FALSE(engine.won());
    EXPECT_EQ(engine.field().Body, 0);
}

class CellMessages : public ::testing::Test {
protected:
    CellMessages() : game(EditionId::V09) {}

    void SetUp() override
    {
        game.play("1....|;;;;;");
        game.engine.setCellMessages({{1, 0, false, utf8ToCp1250("Pozor!")},
                                     {2, 0, true, utf8ToCp1250("Stále tady.")},
                                     {3, 0, false, "first"},
                                     {3, 0, false, "later"}});
        game.view.clear();
    }
    int shown(const std::string& utf8Text) const { return game.view.count(messageCall(utf8Text, Colour{127, 255, 255})); }
    void step(int key)
    {
        game.keys.releaseAll();
        game.keys.hold(key);
        game.engine.Tick();
    }

    Game game;
};

TEST_F(CellMessages, OnceOrEveryTimeTheDogStepsOntoTheCell)
{
    step(VirtualKey::Right); // onto (1, 0)
    step(VirtualKey::Right); // onto (2, 0)
    step(VirtualKey::Left);  // back onto (1, 0)
    step(VirtualKey::Left);
    step(VirtualKey::Right);
    step(VirtualKey::Right); // onto (2, 0) again
    EXPECT_EQ(shown("Pozor!"), 1);
    EXPECT_EQ(shown("Stále tady."), 2);
}

TEST_F(CellMessages, TheLastMessageOfACellCounts)
{
    for (int i = 0; i < 3; ++i)
        step(VirtualKey::Right);
    EXPECT_EQ(shown("later"), 1);
    EXPECT_EQ(shown("first"), 0);
}

// Only entering the cell shows its message: standing still, a blocked step, or digging with the action key
// shows nothing.
TEST_F(CellMessages, OnlyEnteringTheCellShowsIt)
{
    step(VirtualKey::Right);
    step(VirtualKey::Up); // blocked by the ring: the dog stays on its message cell
    game.keys.releaseAll();
    game.engine.Tick();
    EXPECT_EQ(shown("Pozor!"), 1);
    step(VirtualKey::Right); // onto the "every time" cell
    step(VirtualKey::Up);
    step(VirtualKey::Up);
    EXPECT_EQ(shown("Stále tady."), 1);
}

// A new set-up drops the messages of the cave before; the caller gives the new cave's own.
TEST_F(CellMessages, SetUpDropsThem)
{
    game.play("1....|;;;;;");
    step(VirtualKey::Right);
    EXPECT_EQ(shown("Pozor!"), 0);
}

} // namespace
} // namespace zovuz::test
