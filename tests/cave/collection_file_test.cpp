/*
 * Checks how a whole collection is saved and read. serializeCollection writes it as encoded lines
 * ended by CRLF, and parseCollection reads them back. The header is three lines: name with start
 * marks, author with description, and points. Each cave follows as its line plus a "---NN" suffix,
 * and the congratulation comes last. The tests pin the stored bytes of a new collection, the name
 * line's marks, the shortest form of the points, the cutting of long texts, and which last line
 * counts as the congratulation. They also read random junk and the empty file. The start window's
 * header reader and the line splitter are checked on the same data.
 */
#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace zovuz;

namespace {

// Splits stored contents into lines and decodes each one back to its plain bytes.
std::vector<std::string> decodedLines(const std::string& contents)
{
    std::vector<std::string> out;
    for (const std::string& line : splitLines(contents))
        out.push_back(Decode(line));
    return out;
}

// A collection whose caves 1 to count are each the built-in new cave.
Collection withCaves(int count)
{
    Collection c = newCollection();
    c.caveCount = count;
    for (int n = 1; n <= count; ++n)
        c.caves[n] = NewCaveLine();
    return c;
}

} // namespace

TEST(CollectionFile, NewCollectionHasTheKnownLines)
{
    const std::string contents = serializeCollection(newCollection());
    const std::vector<std::string> stored = splitLines(contents);
    ASSERT_EQ(stored.size(), 5u);
    // Each plain byte is stored as three capital letters. "1500" takes 4*3 = 12, "Gratuluji!"
    // takes 30, and the cave entry takes (636+5)*3 = 1923.
    const std::size_t lengths[] = {60, 54, 12, 1923, 30};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(stored[i].size(), lengths[i]) << "line " << i + 1;
        EXPECT_EQ(stored[i].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    }
    EXPECT_EQ(contents.substr(contents.size() - 2), "\r\n");
    const auto plain = decodedLines(contents);
    // The name line is a length character ('S' is 'A'+18), the name, then a mark character for
    // each start cave; 'A' marks cave 1.
    EXPECT_EQ(cp1250ToUtf8(plain[0]), "SNepojmenovaná sadaA");
    EXPECT_EQ(plain[1], "CTyTady bude popis");
    EXPECT_EQ(plain[2], "1500");
    EXPECT_EQ(plain[3], NewCaveLine() + "---01");
    EXPECT_EQ(plain[4], "Gratuluji!");

    const Collection back = parseCollection(contents);
    EXPECT_EQ(cp1250ToUtf8(back.name), "Nepojmenovaná sada");
    EXPECT_EQ(back.author, "Ty");
    EXPECT_EQ(back.description, "Tady bude popis");
    EXPECT_EQ(back.points, "1500");
    EXPECT_EQ(back.caveCount, 1);
    EXPECT_EQ(back.caves[1], NewCaveLine());
    EXPECT_EQ(back.startCaves(), std::vector<int>{1});
    EXPECT_EQ(back.congratulation, "Gratuluji!");
}

TEST(CollectionFile, MarksAndNamesAsWritten)
{
    struct Case {
        const char* what;
        Collection collection;
        std::string nameLine;
    };
    Collection unmarked = withCaves(1);
    unmarked.startMarks = {};
    unmarked.name.clear();
    Collection some = withCaves(5);
    some.name = "Ab";
    some.startMarks[3] = some.startMarks[5] = true;
    some.startMarks[7] = true; // beyond the caves: not written
    Collection full = withCaves(99);
    full.name = "X";
    full.startMarks[99] = true;

    // A mark for cave n is 'A'+n-1, so "CAbACE" is length 2, "Ab", then caves 1, 3 and 5, and cave
    // 99 is byte 65+98 = 163. Cave 1 is written even with no marks set, and marks past the cave
    // count are dropped.
    const Case cases[] = {
        {"cave 1 is always marked, empty name", unmarked, "AA"},
        {"marks in order", some, "CAbACE"},
        {"cave 99", full, std::string("BXA") + char(163)},
    };
    for (const Case& c : cases) {
        const auto plain = decodedLines(serializeCollection(c.collection));
        EXPECT_EQ(plain[0], c.nameLine) << c.what;
    }
    const auto plain = decodedLines(serializeCollection(full));
    ASSERT_EQ(plain.size(), 3u + 99u + 1u);
    EXPECT_TRUE(plain[3].ends_with("---01"));
    EXPECT_TRUE(plain[101].ends_with("---99"));
    const Collection back = parseCollection(serializeCollection(full));
    EXPECT_EQ(back.caveCount, 99);
    EXPECT_EQ(back.startCaves(), (std::vector<int>{1, 99}));
}

TEST(CollectionFile, PointsAreWrittenInTheirShortestForm)
{
    struct Case {
        const char* box;
        const char* stored;
        long value;
    };
    // Leading zeros are dropped, empty text gives "0", and reading stops at the first character
    // that is not a digit.
    const Case cases[] = {{"01500", "1500", 1500}, {"00000", "0", 0}, {"99999", "99999", 99999},
                          {"", "0", 0}, {"12ab", "12", 12}};
    for (const Case& c : cases) {
        Collection col = withCaves(1);
        col.points = c.box;
        const Collection back = parseCollection(serializeCollection(col));
        EXPECT_EQ(back.points, c.stored) << c.box;
        EXPECT_EQ(back.startingPoints(), c.value) << c.box;
    }
}

TEST(CollectionFile, LongNamesAreCutSoTheFileReadsBack)
{
    Collection c = withCaves(2);
    c.name = std::string(300, 'n');
    c.author = std::string(200, 'a');
    c.description = std::string(500, 'd');
    c.startMarks[2] = true;
    const Collection back = parseCollection(serializeCollection(c));
    EXPECT_EQ(back.name, std::string(190, 'n'));
    EXPECT_EQ(back.author, std::string(190, 'a'));
    // Name and author are cut to 190 characters, but the description keeps all 500.
    EXPECT_EQ(back.description, std::string(500, 'd'));
    EXPECT_EQ(back.startCaves(), (std::vector<int>{1, 2}));
}

// A last line read as a cave entry is that cave, not a congratulation as well: the collection congratulates as a
// new one does, so that saving does not write the cave twice and the player's last box shows no cave line. The
// file reader takes every entry after the header as its cave; the game plays the first line with a cave's number.
TEST(CollectionFile, ALastLineReadAsACaveLeavesTheDefaultCongratulation)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string read;   // parseCollection
        std::string played; // readCongratulation, for the game's last box
    };
    // Where the two readers part: a suffix reusing a cave's number is no cave for the game, which
    // plays the first line with that number. The game's box therefore shows "Konec---01", while
    // parseCollection has already taken it as an entry and falls back to the default.
    const Case cases[] = {
        {"last cave, no congratulation", {"BXA", "BTy", "7", "AAone---01", "AAtwo---02"}, "Gratuluji!", "Gratuluji!"},
        {"an entry-like congratulation", {"BXA", "BTy", "7", "AAone---01", "Konec---05"}, "Gratuluji!", "Gratuluji!"},
        {"a number taken before", {"BXA", "BTy", "7", "AAone---01", "Konec---01"}, "Gratuluji!", "Konec---01"},
        {"an entry numbered 00 is no cave", {"BXA", "BTy", "7", "AAone---01", "Konec---00"}, "Konec---00",
         "Konec---00"},
        {"a plain congratulation", {"BXA", "BTy", "7", "AAone---01", "Hotovo"}, "Hotovo", "Hotovo"},
        {"a header line is never a cave", {"BXA", "BTy", "7---01"}, "7---01", "7---01"},
    };
    const std::string path = ::testing::TempDir() + "/congratulation.tp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        for (const std::string& line : c.lines)
            file += Encode(line) + "\r\n";
        EXPECT_EQ(parseCollection(file).congratulation, c.read);
        ASSERT_TRUE(writeFileAtomically(path, file));
        EXPECT_EQ(readCongratulation(path), c.played);
    }
    std::remove(path.c_str());
}

TEST(CollectionFile, SavingACollectionWithoutCongratulationWritesEachCaveOnce)
{
    std::string file;
    for (const std::string line : {"BXA", "BTy", "7", "AAone---01", "AAtwo---02"})
        file += Encode(line) + "\r\n";
    // Read without a congratulation, the collection saves each cave once and then adds the default
    // "Gratuluji!".
    const std::vector<std::string> saved = decodedLines(serializeCollection(parseCollection(file)));
    EXPECT_EQ(saved, (std::vector<std::string>{"BXA", "BTy", "7", "AAone---01", "AAtwo---02", "Gratuluji!"}));
}

TEST(CollectionFile, GapsAndStrangeEntriesDoNotHurt)
{
    std::string file;
    for (const std::string line : {"BXACZ", "BTy", "7", "AAone---01", "AAthree---03", "zero---00", "end"})
        file += Encode(line) + "\r\n";
    // The cave count is the highest number read. Cave 2 is a gap and stays empty, and the "---00"
    // entry fills no cave.
    const Collection c = parseCollection(file);
    EXPECT_EQ(c.caveCount, 3);
    EXPECT_EQ(c.caves[1], "AAone");
    EXPECT_EQ(c.caves[2], "");
    EXPECT_EQ(c.caves[3], "AAthree");
    EXPECT_EQ(c.caves[0], "");
    EXPECT_EQ(c.startCaves(), (std::vector<int>{1, 3})); // "Z" marks 26, beyond the caves
    EXPECT_EQ(c.congratulation, "end");
}

TEST(CollectionFile, AnythingAtAllReadsWithoutHarm)
{
    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        // Junk of up to 2999 bytes. About a quarter of its characters are line breaks, dashes or
        // digits, so that line and entry-like pieces appear.
        std::string junk(gen() % 3000, '\0');
        for (char& ch : junk)
            ch = char(gen() % 4 == 0 ? "\r\n-0123456789"[gen() % 13] : gen() % 256);
        const Collection c = parseCollection(junk);
        EXPECT_LE(c.caveCount, MaxCaves);
        (void)parseCollectionHeader(decodedLines(junk));
    }
    EXPECT_EQ(parseCollection("").caveCount, 0);
}

TEST(CollectionFile, HeaderForTheStartWindow)
{
    Collection c = withCaves(4);
    c.startMarks[4] = true;
    c.author = "Pes";
    c.description = "Popis sady";
    const CollectionHeader h = parseCollectionHeader(decodedLines(serializeCollection(c)));
    EXPECT_EQ(cp1250ToUtf8(h.name), "Nepojmenovaná sada");
    EXPECT_EQ(h.author, "Pes");
    EXPECT_EQ(h.description, "Popis sady");
    EXPECT_EQ(h.points, "1500");
    EXPECT_EQ(h.startCaves, (std::vector<int>{1, 4}));
}

TEST(CollectionFile, LinesEndWithCrLfOrLf)
{
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // A final line break ends the last line without adding an empty one, while two line breaks
    // alone give two empty lines.
    EXPECT_EQ(splitLines("a\r\n"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(splitLines("\r\n\r\n"), (std::vector<std::string>{"", ""}));
}
