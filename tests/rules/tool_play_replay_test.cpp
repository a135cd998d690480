// zovuz-tool play and replay: exit statuses, errors on bad input, and a recorded game replaying to the dump
// the game printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cave/cave_line.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace zovuz::test {
namespace {

// Each test gets its own TempFolder; `path` gives the full name of a file inside it and `write`
// creates such a file with the given contents.
class ToolPlayReplay : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return m_folder.file(name); }
    void write(const std::string& name, const std::string& contents) const { m_folder.write(name, contents); }

    TempFolder m_folder;
};

// The new cave: dog at (2, 2), the exit at (29, 18), no diamonds needed.
const std::string WinningKeys = std::string(27, 'r') + std::string(16, 'd') + "r";

// Plays 44 keys on cave 1 of the built-in collection "*1", one per tick, so the game is won on its
// 44th tick.
TEST_F(ToolPlayReplay, WonGameRecordsAndReplaysToTheSameDump)
{
    const std::string recording = path("won.tpr");
    const ToolRun played =
        runTool({"play", "*1", "--cave", "1", "--keys", WinningKeys, "--seed", "42", "--record", recording, "--dump"});
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("won: yes\n"), std::string::npos);
    EXPECT_NE(played.out.find("ticks: 44\n"), std::string::npos);

    // The cave line and one line per tick, each ended by CR LF; the winning tick's line has no separator.
    std::ifstream file(recording, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t lineEnds = 0;
    // Each search starts just past the CR LF found before it. The expected 45 is the cave line
    // plus one line for each of the 44 ticks.
    for (std::size_t at = contents.find("\r\n"); at != std::string::npos; at = contents.find("\r\n", at + 2))
        ++lineEnds;
    EXPECT_EQ(lineEnds, 45u);
    EXPECT_TRUE(contents.ends_with("\r\n"));
    // Three characters from the end is the last character of the winning tick's line, just before
    // its CR LF, so it must not be the separator space.
    EXPECT_NE(contents[contents.size() - 3], ' ');
    // Searching back from size - 3 skips the final CR LF and finds the one that ends the line
    // before; the character in front of it must be that line's closing space.
    const std::size_t lastLineStart = contents.rfind("\r\n", contents.size() - 3);
    EXPECT_EQ(contents[lastLineStart - 1], ' ');

    const ToolRun replayed = runTool({"replay", recording, "--dump"});
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, played.out);

    // Without `--dump`, replay prints only the summary, which is the played dump cut off where
    // "grid:" begins.
    const ToolRun summary = runTool({"replay", recording});
    EXPECT_EQ(summary.status, 0);
    EXPECT_EQ(summary.out, played.out.substr(0, played.out.find("grid:\n")));
}

// The keys never win, so play exits with 1. A second run with the same seed must print the same
// dump.
TEST_F(ToolPlayReplay, SameSeedPlaysTheSameGame)
{
    const std::vector<std::string> args = {"play", "*1", "--cave", "1", "--keys", "rrddLLuu..tT19RD", "--seed", "9",
                                           "--dump"};
    const ToolRun first = runTool(args);
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(runTool(args).out, first.out);
}

// Without `--dump`, play prints nothing even though it records. The replay still prints its
// summary, with one tick per key: four here.
TEST_F(ToolPlayReplay, UnfinishedGameIsRecordedAndReplaysWithoutWin)
{
    const std::string recording = path("short.tpr");
    const ToolRun played = runTool({"play", "*1", "--cave", "1", "--keys", "rrrd", "--seed", "1", "--record", recording});
    EXPECT_EQ(played.status, 1);
    EXPECT_TRUE(played.out.empty());
    const ToolRun replayed = runTool({"replay", recording});
    EXPECT_EQ(replayed.status, 1);
    EXPECT_NE(replayed.out.find("ticks: 4\nwon: no\n"), std::string::npos);
}

// Each case must fail with status 2 and print exactly one line to stderr that begins "zovuz-tool:
// "; the last argument names the case in a failure message.
TEST_F(ToolPlayReplay, BadArgumentsAndFilesExitWithTwo)
{
    write("empty.tpr", "");
    const std::vector<std::vector<std::string>> cases = {
        {"replay"},
        {"replay", path("missing.tpr")},
        {"replay", path("empty.tpr")},
        {"replay", path("a.tpr"), "--bogus"},
        {"play", "*1", "--cave", "1"},
        {"play", "*1", "--keys", "r"},
        {"play", "*1", "--cave", "x", "--keys", "r"},
        {"play", "*1", "--cave", "1", "--keys", "rz"},
        {"play", "*1", "--cave", "1", "--keys", "r", "--seed", "-4"},
        {"play", path("missing.tp"), "--cave", "1", "--keys", "r"},
        {"play", "*1", "--cave", "1", "--keys", "r", "--record", path("no/such/folder/x.tpr")},
    };
    for (const auto& args : cases) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_TRUE(run.err.starts_with("zovuz-tool: ")) << args.back();
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// The bytes come from i * 7919 mod 256. The replay must treat them as an unwon game and exit with
// 1 after printing a summary, rather than failing with 2.
TEST_F(ToolPlayReplay, GarbageRecordingNeverCrashes)
{
    std::string garbage;
    for (int i = 0; i < 3000; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    write("garbage.tpr", garbage);
    const ToolRun run = runTool({"replay", path("garbage.tpr"), "--dump"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.starts_with("ticks: "));
}

} // namespace
} // namespace zovuz::test
