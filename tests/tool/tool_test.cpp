/*
 * Runs zovuz-tool's commands in this process against files written into a per-test temporary
 * folder, and checks their exact output and exit status. The tests cover info and decode on built
 * collections, encode on standard input, one-line errors with status 2, general and per-command
 * help, and reading files of editions 0.999 and 0.9.
 */
#include "commands.h"
#include "temp_folder.h"
#include "tool_run.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"
#include "rules/key_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zovuz;
using zovuz::test::runTool;
using zovuz::test::ToolRun;
namespace fs = std::filesystem;

namespace {

// Each test gets its own TempFolder, removed when the fixture is destroyed, and path() names a
// file inside it.
class ToolTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    std::string path(const std::string& name) const { return m_folder.file(name); }
};

} // namespace

TEST_F(ToolTest, InfoDescribesACollection)
{
    Collection c = newCollection();
    // caves is indexed by cave number, so caves[3] prints as 03. Cave 2 gets a new cave line and
    // prints the same defaults as cave 1.
    c.caveCount = 3;
    CaveRecord cave = newCaveRecord();
    cave.Name = utf8ToCp1250("Třetí");
    cave.TimeLimit = 1909;
    cave.DiamondsNeeded = 5;
    cave.TileSet = 13;
    cave.SlimePermeability = 8;
    cave.Width = 80;
    cave.Height = 11;
    c.caves[2] = NewCaveLine();
    c.caves[3] = CaveToLine(cave);
    // Marking cave 3 adds it to the start list after cave 1, giving "start: 1, 3".
    c.startMarks[3] = true;
    c.description = utf8ToCp1250("Popis sady, čárky");
    ASSERT_TRUE(writeCollection(path("sada.tp"), c));

    const ToolRun r = runTool({"info", path("sada.tp")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "name: Nepojmenovaná sada\n"
              "author: Ty\n"
              "description: Popis sady, čárky\n"
              "points: 1500\n"
              "start: 1, 3\n"
              "congratulation: Gratuluji!\n"
              "caves: 3\n"
              "01 30x20 time 150 diamonds 0 tileset 2 slime 0 \"Nepojmenovaná\"\n"
              "02 30x20 time 150 diamonds 0 tileset 2 slime 0 \"Nepojmenovaná\"\n"
              "03 80x11 time 1909 diamonds 5 tileset 13 slime 8 \"Třetí\"\n");
}

TEST_F(ToolTest, DecodePrintsEveryLineInUtf8)
{
    ASSERT_TRUE(writeCollection(path("sada.tp"), newCollection()));
    const ToolRun r = runTool({"decode", path("sada.tp")});
    EXPECT_EQ(r.status, 0);
    // Every line comes back decoded and ended by a single \n, in UTF-8, so the cave line is
    // compared through cp1250ToUtf8.
    EXPECT_EQ(r.out, "SNepojmenovaná sadaA\nCTyTady bude popis\n1500\n" + cp1250ToUtf8(NewCaveLine()) +
                         "---01\nGratuluji!\n");
}

TEST_F(ToolTest, EncodeScramblesEachLine)
{
    // The input mixes a line ended by \n, a line with Czech letters ended by \r\n, and an empty
    // line.
    const ToolRun r = runTool({"encode"}, "Ahoj\nŽluťoučký\r\n\n");
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    EXPECT_EQ(Decode(first), "Ahoj");
    EXPECT_EQ(cp1250ToUtf8(Decode(second)), "Žluťoučký");
    EXPECT_EQ(second.size(), 27u);
    EXPECT_EQ(third, "");
}

TEST_F(ToolTest, ErrorsGiveOneLineAndStatusTwo)
{
    // Each case is a usage or file error: no command, an unknown command, a missing argument, a
    // missing file, a folder instead of a file, and surplus arguments.
    const tool::Args cases[] = {
        {},
        {"frobnicate"},
        {"info"},
        {"info", path("missing.tp")},
        {"info", m_folder.path().string()},
        {"decode", path("missing.tp")},
        {"decode", "a", "b"},
        {"encode", "extra"},
    };
    for (const tool::Args& args : cases) {
        const ToolRun r = runTool(args);
        // The command name is streamed only to tell the failing case apart; the empty case has
        // none.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_FALSE(r.err.empty());
        // The one-line rule is checked only when a command was given, so running with no arguments
        // may print more than one line.
        if (!args.empty()) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

TEST_F(ToolTest, HelpListsTheCommands)
{
    // All three spellings of the general help must list every command and every edition, each
    // indented by two spaces and followed by a space.
    for (const tool::Args& args : {tool::Args{"--help"}, tool::Args{"-h"}, tool::Args{"help"}}) {
        const ToolRun r = runTool(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.err.empty());
        for (const tool::Command& c : tool::commands())
            EXPECT_NE(r.out.find(std::string("\n  ") + c.name + " "), std::string::npos) << c.name;
        for (const char* edition : {"0.9999", "0.999", "0.99", "0.9"})
            EXPECT_NE(r.out.find(std::string("\n  ") + edition + " "), std::string::npos) << edition;
        EXPECT_NE(r.out.find("Exit status:\n  0  "), std::string::npos);
    }
}

// Every command answers --help, wherever the option stands and whatever else is given, with its own usage line,
// what it does, its arguments and its exit statuses on standard output, and exit status 0.
TEST_F(ToolTest, EveryCommandAnswersHelp)
{
    for (const tool::Command& c : tool::commands()) {
        const std::string usage = std::string("Usage: zovuz-tool ") + c.name;
        // The third case puts --help after a file that does not exist and before an option without
        // its value, so help must win over both errors.
        for (const tool::Args& args : {tool::Args{c.name, "--help"}, tool::Args{c.name, "-h"},
                                       tool::Args{c.name, "missing.tp", "--help", "--cave"},
                                       tool::Args{"help", c.name}}) {
            const ToolRun r = runTool(args);
            EXPECT_EQ(r.status, 0) << c.name;
            EXPECT_TRUE(r.err.empty()) << r.err;
            // The output must begin with the command's own usage line.
            EXPECT_EQ(r.out.substr(0, usage.size()), usage) << r.out;
            EXPECT_NE(r.out.find("\nArguments:\n  "), std::string::npos) << c.name;
            EXPECT_NE(r.out.find("\nExit status:\n  0  "), std::string::npos) << c.name;
            // The help must describe status 2 as well as status 0.
            EXPECT_NE(r.out.find("\n  2  "), std::string::npos) << c.name;
        }
    }
    // Asking for the help of an unknown command is a usage error.
    EXPECT_EQ(runTool({"help", "frobnicate"}).status, 2);
}

// A usage error names the command's usage and points at its help, on one line.
TEST_F(ToolTest, UsageErrorsPointAtTheHelp)
{
    const ToolRun r = runTool({"replay"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zovuz-tool: usage: zovuz-tool replay FILE.tpr [--edition E] [--dump] "
                     "(see zovuz-tool replay --help)\n");
}

// The key letters play takes are exactly those its help lists under "Keys:".
TEST_F(ToolTest, PlayHelpListsEveryKeyLetter)
{
    const std::string help = runTool({"play", "--help"}).out;
    const std::size_t start = help.find("\nKeys:\n");
    ASSERT_NE(start, std::string::npos);
    // `keys` spans from the Keys: heading up to the first blank line after it.
    const std::string keys = help.substr(start, help.find("\n\n", start + 1) - start);
    std::string listed;
    std::istringstream lines(keys);
    std::string line;
    // A line indented by exactly two spaces starts a key entry, whose text runs to the next double
    // space and is collected with a trailing space as separator.
    while (std::getline(lines, line))
        if (line.starts_with("  ") && line[2] != ' ')
            listed += line.substr(2, line.find("  ", 2) - 2) + ' ';
    // "1-9" stands for the nine digits.
    ASSERT_NE(listed.find("1-9"), std::string::npos) << listed;
    // The nine digits are then added as separate entries.
    listed += "1 2 3 4 5 6 7 8 9 ";
    // Each printable non-space ASCII character, 33 to 126, must be accepted by ScriptedKeys::parse
    // exactly when the help lists it.
    for (int c = 33; c < 127; ++c) {
        const char letter = static_cast<char>(c);
        const bool taken = ScriptedKeys::parse(std::string(1, letter)).has_value();
        // A letter counts as listed when it is found followed by a space, either at the start of
        // the list or after a space.
        const bool inHelp = listed.find(std::string(1, letter) + ' ') != std::string::npos ||
                            listed.find(std::string(" ") + letter + ' ') != std::string::npos;
        EXPECT_EQ(taken, inHelp) << "key letter '" << letter << "'";
    }
    // The error for an unknown key letter must point at play --help.
    EXPECT_NE(runTool({"play", "x.tp", "--cave", "1", "--keys", "x"}).err.find("play --help"), std::string::npos);
}

TEST_F(ToolTest, OlderEditionsReadTheirOwnFiles)
{
    // A 0.999 collection: cave lines without the slime character.
    Collection old = newCollection(false);
    ASSERT_TRUE(writeCollection(path("old.tp"), old));
    // --edition 0.999 makes info read cave lines that have no slime character.
    const ToolRun collection = runTool({"info", path("old.tp"), "--edition", "0.999"});
    EXPECT_EQ(collection.status, 0);
    EXPECT_NE(collection.out.find("01 30x20 time 150 diamonds 0 tileset 2 slime 0 \"Nepojmenovaná\"\n"),
              std::string::npos)
        << collection.out;

    // A 0.9 game file: plain text, no author, description, points or congratulation.
    std::string rows;
    // The rows form a 19x11 cave with a steel border and earth inside, each row ended by \r\n.
    for (int y = 0; y < 11; ++y)
        rows += (y == 0 || y == 10 ? std::string(19, 'W') : "W" + std::string(17, ';') + "W") + "\r\n";
    // The two caves each start with a number followed by ---, then a name, a description, a line
    // of letters and the rows; the file ends with ---END OF FILE.
    const std::string game = "Hra\r\nAB\r\n1---\r\nPrvni\r\nPopis\r\nTLPDAFKUsC\r\n" + rows + "\r\n2---\r\nDruha\r\n"
                             "Popis\r\nTLMdEFKUsC\r\n" + rows + "\r\n---END OF FILE\r\n";
    {
        std::ofstream out(path("hra.tap"), std::ios::binary);
        out << game;
    }
    const ToolRun info = runTool({"info", path("hra.tap"), "--edition", "0.9"});
    EXPECT_EQ(info.status, 0);
    // Both caves of the 0.9 file are listed as start caves.
    EXPECT_EQ(info.out, "name: Hra\n"
                        "start: 1, 2\n"
                        "caves: 2\n"
                        "01 19x11 time 150 diamonds 3 tileset 2 slime 0 \"Prvni\"\n"
                        "02 19x11 time 123 diamonds 45 tileset 2 slime 0 \"Druha\"\n");
    const ToolRun decode = runTool({"decode", path("hra.tap"), "--edition", "0.9"});
    // decode prints a 0.9 file's plain lines with \r\n turned into \n.
    EXPECT_EQ(decode.out.substr(0, 11), "Hra\nAB\n1---");

    // An unknown edition and --edition without a value are both usage errors.
    EXPECT_EQ(runTool({"info", path("hra.tap"), "--edition", "7"}).status, 2);
    EXPECT_EQ(runTool({"info", path("hra.tap"), "--edition"}).status, 2);
}
