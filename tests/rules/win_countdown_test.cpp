#include <gtest/gtest.h>

#include <algorithm>

#include "rules/win_countdown.h"
#include "support/cave_fixture.h"

namespace zovuz {
namespace {

using test::CaveSettings;
using test::TestGame;

// A whole count-down from 5 seconds left, 3 live dogs and 1501 points: the points after each step and the steps
// that beat.
TEST(WinCountdown, PaysAndBeatsPerEdition)
{
    struct Case {
        EditionId id;
        std::vector<int> points;
        std::vector<bool> beats;
    };
    const Case cases[] = {
        // Every step pays a point per live dog and beats.
        {EditionId::Current, {1504, 1507, 1510, 1513, 1516}, {true, true, true, true, true}},
        // As many points; beats after which the time shown (4, 3, 2, 1, 0) is even.
        {EditionId::V0999, {1504, 1507, 1510, 1513, 1516}, {true, false, true, false, true}},
        // One point a second; beats on steps that start from odd points.
        {EditionId::V099, {1502, 1503, 1504, 1505, 1506}, {true, false, true, false, true}},
        // No sound at all.
        {EditionId::V09, {1502, 1503, 1504, 1505, 1506}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const Edition& edition = Edition::get(c.id);
        SCOPED_TRACE(std::string(edition.toolName));
        const int bonus = countdownBonus(edition, 3);
        int time = 5, points = 1501;
        std::vector<int> pointsSeen;
        std::vector<bool> beats;
        while (time > 0) {
            const CountdownStep step = countdownStep(edition, time, points, bonus);
            EXPECT_EQ(step.timeShown, time - 1);
            time = step.timeShown;
            points = step.points;
            pointsSeen.push_back(points);
            beats.push_back(step.beat);
        }
        EXPECT_EQ(pointsSeen, c.points);
        EXPECT_EQ(beats, c.beats);
    }
}

// The 0.99 beat follows the points, not the time: from even points the first step is silent.
TEST(WinCountdown, PointsBeatFollowsThePoints)
{
    const Edition& edition = Edition::get(EditionId::V099);
    EXPECT_FALSE(countdownStep(edition, 7, 1500, 1).beat);
    EXPECT_TRUE(countdownStep(edition, 7, 1501, 1).beat);
    EXPECT_TRUE(countdownStep(edition, 7, -3, 1).beat);
}

// The engine counts down what its time label shows after a win: two seconds left, two live dogs, two points a
// second with a beat each; with no second left a step changes nothing.
TEST(WinCountdown, TheEnginePaysEachSecondLeftOnce)
{
    CaveSettings settings;
    settings.diamondsNeeded = 0;
    settings.timeLimit = 3;
    TestGame game;
    game.replay({"1T2"}, {"QhABC "}, settings); // dog 1 steps right into the open exit
    game.engine.Tick();
    ASSERT_TRUE(game.engine.won());
    EXPECT_EQ(game.engine.liveDogCount(), 2);
    EXPECT_EQ(game.engine.countdownBonus(), 2);
    EXPECT_EQ(game.engine.shownTime(), 2); // the winning tick's clock step: 2.9 seconds left
    game.view.clear();

    EXPECT_TRUE(game.engine.payCountdownSecond());
    EXPECT_TRUE(game.engine.payCountdownSecond());
    EXPECT_FALSE(game.engine.payCountdownSecond());
    EXPECT_EQ(game.engine.shownTime(), 0);
    EXPECT_EQ(game.engine.points(), 4);
    const std::vector<std::string> expected = {
        "noteOn 60 95", "counter time 1", "counter points 2", "noteOff 60",
        "noteOn 60 95", "counter time 0", "counter points 4", "noteOff 60",
    };
    EXPECT_EQ(game.view.calls, expected);
}

// Points set between caves stop at two thousand million either way instead of wrapping around, and are shown.
TEST(Points, SetPointsStopAtTheirLimits)
{
    TestGame game;
    for (const long long points : {-5LL, 2'000'000'000LL, 5'000'000'000LL, -5'000'000'000LL}) {
        game.engine.setPoints(points);
        const long long expected = std::clamp(points, -2'000'000'000LL, 2'000'000'000LL);
        EXPECT_EQ(game.engine.points(), expected);
        EXPECT_EQ(game.view.calls.back(), "counter points " + std::to_string(expected));
    }
}

} // namespace
} // namespace zovuz
