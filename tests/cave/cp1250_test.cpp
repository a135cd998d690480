/*
 * Checks the two conversions between UTF-8 and code page 1250. Czech text takes one byte per
 * letter and comes back unchanged. Chosen letters land on their code-page bytes, and all 256 bytes
 * survive a trip out and back. Anything the page lacks, and any broken UTF-8, turns into '?'.
 */
#include "cave/cp1250.h"

#include <gtest/gtest.h>

using namespace zovuz;

TEST(Cp1250, CzechLettersAreOneByteEachAndRoundTrip)
{
    const std::string czech = "Příliš žluťoučký kůň úpěl ďábelské ódy ĚŠČŘŽÝÁÍÉŮÚŤĎŇ";
    const std::string bytes = utf8ToCp1250(czech);
    // The sentence has 53 letters and spaces, and each becomes a single byte.
    EXPECT_EQ(bytes.size(), 53u);
    EXPECT_EQ(cp1250ToUtf8(bytes), czech);
    EXPECT_EQ(utf8ToCp1250("Nepojmenovaná").size(), 13u);
}

TEST(Cp1250, KnownBytes)
{
    struct Case {
        const char* utf8;
        unsigned char byte;
    };
    const Case cases[] = {{"€", 0x80}, {"Š", 0x8A}, {"š", 0x9A}, {"ž", 0x9E}, {"á", 0xE1},
                          {"č", 0xE8}, {"ě", 0xEC}, {"ř", 0xF8}, {"ů", 0xF9}, {"˙", 0xFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp1250(c.utf8), std::string(1, char(c.byte))) << c.utf8;
        EXPECT_EQ(cp1250ToUtf8(std::string(1, char(c.byte))), c.utf8) << c.utf8;
    }
}

TEST(Cp1250, EveryByteSurvivesTheTripThroughUtf8)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(utf8ToCp1250(cp1250ToUtf8(all)), all);
}

TEST(Cp1250, WhatCannotBeHeldBecomesAQuestionMark)
{
    EXPECT_EQ(utf8ToCp1250("a漢b"), "a?b");
    EXPECT_EQ(utf8ToCp1250("x😀y"), "x?y");
    // A lead byte without its continuation yields one '?', and the byte after it is read afresh,
    // as the '(' kept in the next case shows.
    EXPECT_EQ(utf8ToCp1250("\xC3"), "?");         // cut sequence
    EXPECT_EQ(utf8ToCp1250("\xC3(z"), "?(z");     // bad continuation
    EXPECT_EQ(utf8ToCp1250("\xC0\x80"), "??");    // overlong NUL
    EXPECT_EQ(utf8ToCp1250("\x80\xBF"), "??");    // stray continuations
}
