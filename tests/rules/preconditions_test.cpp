// Every rule asserts what it is given at its entry: the cell inside the cave, the dog's number, the range of a
// draw. The sanitizer build keeps these checks, so that the soak, the shipped recordings and the fuzzed
// recordings run against them there.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/cave_fixture.h"

#if defined(__SANITIZE_ADDRESS__) && defined(NDEBUG)
#error "the sanitizer build must keep the rules' asserts"
#endif

namespace zovuz::test {
namespace {

struct Violation {
    const char* name;
    std::function<void(EngineProbe&)> call;
};

TEST(RulePreconditions, ARuleGivenWhatItMustNotGetStops)
{
#ifdef NDEBUG
    GTEST_SKIP() << "this build compiles the asserts out";
#else
    const Violation violations[] = {
        {"a landing right of the cave", [](EngineProbe& p) { p.Dopad(3, 0); }},
        {"a landing on the border ring", [](EngineProbe& p) { p.Dopad(0, -1); }},
        {"a redraw below the cave", [](EngineProbe& p) { p.PREKR(0, 1); }},
        {"a switch to dog 10", [](EngineProbe& p) { p.ZmenitPsa(100); }},
        {"a switch by 0", [](EngineProbe& p) { p.ZmenitPsa(0); }},
        {"a switch by 15", [](EngineProbe& p) { p.ZmenitPsa(15); }},
        {"a draw among no outcomes", [](EngineProbe& p) { p.Nahoda(0); }},
        {"a draw beyond the largest cave", [](EngineProbe& p) { p.Nahoda(81 * 51 + 1); }},
        {"an active dog 0", [](EngineProbe& p) { p.field().ActiveDog = 0; p.ZmenitPsa(1); }},
    };
    for (const Violation& violation : violations) {
        SCOPED_TRACE(violation.name);
        TestGame game;
        game.play({"1.2"});
        EngineProbe probe(game.engine);
        EXPECT_DEATH(violation.call(probe), "Assertion");
    }
#endif
}

TEST(RulePreconditions, TheEdgesOfWhatARuleMayGetPass)
{
    TestGame game;
    game.play({"1.2"});
    EngineProbe probe(game.engine);
    probe.PREKR(2, 0);
    probe.Dopad(2, 0);
    probe.ZmenitPsa(90);
    probe.ZmenitPsa(-1);
    game.random.willDraw(81 * 51, 81 * 51);
    EXPECT_EQ(probe.Nahoda(81 * 51), 81 * 51);
    EXPECT_EQ(game.f().ActiveDog, 2);
}

} // namespace
} // namespace zovuz::test
