/*
 * Checks Encode and Decode of scrambled text. Each byte becomes three capitals: the first two are
 * its quotient and remainder by k, and the third is 'A' + 4 × (k − 10) + t, where k and t come
 * from a ScrambleRandom. Decode must return every byte under every choice. For any other input it
 * must still return a string, possibly an empty one.
 */
#include "cave/kodovani.h"

#include <gtest/gtest.h>

#include <deque>

using namespace zovuz;

namespace {

// Answers Encode's draws from a script: first k - 10, then t, per character.
class ScriptedChoices final : public ScrambleRandom {
public:
    explicit ScriptedChoices(std::deque<int> script) : m_script(std::move(script)) {}
    // Hands out the next scripted draw and checks that it lies below the bound Encode asks for.
    int below(int n) override
    {
        const int v = m_script.front();
        m_script.pop_front();
        EXPECT_LT(v, n);
        return v;
    }

private:
    std::deque<int> m_script;
};

} // namespace

TEST(Kodovani, WorkedExample)
{
    // Byte 65 with k 12 gives 65 = 12 × 5 + 5, hence "FF", and 4 × 2 + 1 = 9 gives 'J'.
    ScriptedChoices choices({2, 1}); // k = 12, t = 1
    EXPECT_EQ(Encode("A", choices), "FFJ");
    EXPECT_EQ(Decode("FFJ"), "A");
}

TEST(Kodovani, EveryByteSurvivesWithEveryChoice)
{
    for (int k = 0; k < 5; ++k) {
        for (int t = 0; t < 3; ++t) {
            std::string all;
            std::deque<int> script;
            for (int a = 0; a < 256; ++a) {
                all += char(a);
                script.push_back(k);
                script.push_back(t);
            }
            ScriptedChoices choices(script);
            const std::string encoded = Encode(all, choices);
            ASSERT_EQ(encoded.size(), 3 * all.size());
            for (std::size_t i = 0; i < encoded.size(); i += 3) {
                EXPECT_TRUE(encoded[i] >= 'A' && encoded[i] <= 'Z');
                // The remainder stays below k, which is at most 14, so the second letter never
                // passes 'N'.
                EXPECT_TRUE(encoded[i + 1] >= 'A' && encoded[i + 1] <= 'N');
                EXPECT_EQ(encoded[i + 2], 'A' + 4 * k + t);
            }
            EXPECT_EQ(Decode(encoded), all) << "k=" << 10 + k << " t=" << t;
        }
    }
}

TEST(Kodovani, RandomChoicesVaryButAlwaysDecode)
{
    const std::string text = "Žluťoučký kůň a dlouhá věta, aby se šifry lišily.";
    const std::string a = Encode(text), b = Encode(text);
    // Two calls with the system's draws are expected to differ for a sentence this long.
    EXPECT_NE(a, b);
    EXPECT_EQ(Decode(a), text);
    EXPECT_EQ(Decode(b), text);
    EXPECT_EQ(Encode(""), "");
    EXPECT_EQ(Decode(""), "");
}

TEST(Kodovani, DecodeToleratesAnything)
{
    struct Case {
        const char* what;
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        // missing characters take the previous group's values (0 before the first)
        {"one character", "F", std::string(1, char(50))},        // q=5, r=0, s=0: 10*5
        {"two characters", "FF", std::string(1, char(55))},      // 10*5 + 5
        {"short last group", "FFJGB", "AI"},                       // borrows s = 9: 12*6 + 1 = 73
        {"out of range first", "ZZZ", ""},                         // 16*25 + 25 > 255
        {"out of range repeats", "FFJZZZ", "AA"},
        {"below A", "!!!", ""},                                    // negative code
        {"lower case", "abc", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.input), c.expected) << c.what;
}

TEST(Kodovani, CapitalsOfAnyLengthGiveOneCharacterPerStartedGroup)
{
    const std::string capitals = "QWERTYUIOPASDFGHJKLZXCVBNM";
    for (std::size_t n = 1; n <= capitals.size(); ++n) {
        const std::string text = capitals.substr(0, n);
        // the first group is in range, so every later group yields a character
        // (its own, or the previous one again when out of range)
        EXPECT_EQ(Decode(text).size(), (n + 2) / 3) << text;
    }
    // Seven 'A's: a third letter of 'A' makes k 10, so each group decodes to byte 0, and the
    // seventh letter starts a third group.
    EXPECT_EQ(Decode("AAAAAAA").size(), 3u);
}
