#pragma once

// A small cave run tick by tick as a replay whose tick lines script the random draws of the rules.
//
// The cave is drawn in the characters of the state dump ("R" stone, "F" firefly heading 1, "-" a cell a creature
// has just left, "a".."p" an exploding cell at stage 0..15, ...); an optional drawing of digits sets FallGrid.
// Each tick names the exact draws its rules make before the input step (the amoeba draw that every tick makes
// included); no key is pressed. A tick that draws more or fewer times than scripted fails the test: too few
// draws leave a draw where the input belongs (a direction key appears), too many run the line out (the replay
// ends).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cave/kodovani.h"
#include "rules/recording_format.h"
#include "support/cave_fixture.h"

namespace zovuz::test {

// An amoeba draw that grows nothing.
inline constexpr int NoGrowth = 2;

// Rows written on one line, separated by "|": "R..|.F.".
inline std::vector<std::string> rows(const std::string& text)
{
    std::vector<std::string> out(1);
    for (const char c : text) {
        if (c == '|')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The same rows as gridText and fallText print them.
inline std::string text(const std::string& drawing)
{
    std::string out;
    for (const std::string& row : rows(drawing))
        out += row + '\n';
    return out;
}

class RuleRun {
public:
    explicit RuleRun(const std::string& cave, const std::string& fall = {}, const CaveSettings& settings = {})
    {
        const std::vector<std::string> drawing = rows(cave);
        std::vector<std::string> letters = drawing;
        for (std::string& row : letters)
            for (char& c : row)
                if (c == '-' || (c >= 'a' && c <= 'p'))
                    c = '.';
        game.replay(letters, {}, settings);

        PlayField& f = game.f();
        for (int y = 0; y < f.Height; ++y) {
            for (int x = 0; x < f.Width; ++x) {
                const char c = drawing[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (c == '-') {
                    f.obj(x, y) = Obj::Vacated;
                } else if (c >= 'a' && c <= 'p') {
                    f.obj(x, y) = Obj::Explosion;
                    f.dir(x, y) = static_cast<std::uint8_t>(c - 'a');
                }
            }
        }
        if (!fall.empty()) {
            const std::vector<std::string> fallRows = rows(fall);
            for (int y = 0; y < f.Height; ++y)
                for (int x = 0; x < f.Width; ++x)
                    f.fall(x, y) = static_cast<std::uint8_t>(fallRows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] - '0');
        }
        game.view.clear();
    }

    // One tick whose rules draw exactly `draws`, in this order, and in which no key is pressed.
    void tick(const std::vector<int>& draws = {NoGrowth})
    {
        std::string line;
        for (const int r : draws)
            AppendDraw(line, r);
        line += "AAB"; // no direction, no action key, dog 1
        tickLine(line);
        EXPECT_TRUE(game.engine.running()) << "the tick drew more often than scripted";
        EXPECT_EQ(game.f().DirectionKey, 0) << "the tick drew less often than scripted";
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }

    // One tick with a tick line exactly as given.
    void tickLine(const std::string& line)
    {
        game.lines.lines.push_back(line);
        game.engine.Tick();
    }

    std::string grid() const { return gridText(game.engine); }
    std::string fall() const { return fallText(game.engine); }
    PlayField& f() { return game.f(); }
    std::vector<std::string> calls(const std::string& prefix) const { return game.view.callsStartingWith(prefix); }

    TestGame game;
};

} // namespace zovuz::test
