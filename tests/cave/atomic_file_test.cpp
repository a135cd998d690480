#include "cave/collection_file.h"

#include <gtest/gtest.h>

#include "limited_child.h"
#include "temp_folder.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zovuz;
namespace fs = std::filesystem;

namespace {

class SaveTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;

    std::string path(const char* name) const { return m_folder.file(name); }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_folder.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

Collection bigCollection()
{
    Collection c = newCollection();
    c.caveCount = 99;
    for (int n = 1; n <= 99; ++n)
        c.caves[n] = c.caves[1];
    return c;
}

} // namespace

TEST_F(SaveTest, WritesAndReplacesTheWholeFile)
{
    const std::string file = path("sada.tp");
    ASSERT_TRUE(writeCollection(file, bigCollection()));
    ASSERT_TRUE(writeCollection(file, newCollection()));
    const auto back = readCollection(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->caveCount, 1);
    EXPECT_EQ(entries(), std::vector<std::string>{"sada.tp"});
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

TEST_F(SaveTest, MissingFolderFailsWithAReason)
{
    const std::string blocker = path("soubor");
    ASSERT_TRUE(writeFileAtomically(blocker, "x"));
    const SaveResult result = writeCollection(blocker + "/sada.tp", newCollection());
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "Složka neexistuje.");
    EXPECT_EQ(entries(), std::vector<std::string>{"soubor"});
}

TEST_F(SaveTest, FullDiskLeavesTheOldFileWhole)
{
    const std::string file = path("sada.tp");
    ASSERT_TRUE(writeCollection(file, newCollection()));
    const auto before = readWholeFile(file);

    // The child process may write no file larger than 4 KiB: the disk is "full".
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const SaveResult result = writeCollection(file, bigCollection());
        ::_exit(!result.ok && result.reason == "Na disku není dost místa." ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report a full disk";
    EXPECT_EQ(readWholeFile(file), before);
    EXPECT_EQ(entries(), std::vector<std::string>{"sada.tp"}); // no temporary file left
}

TEST_F(SaveTest, ASaveKilledHalfWayLeavesTheOldFileWhole)
{
    const std::string file = path("sada.tp");
    ASSERT_TRUE(writeCollection(file, newCollection()));
    const auto before = readWholeFile(file);

    // The process dies by SIGKILL in the middle of writing the new collection, 4 KiB into it.
    namespace child = zovuz::testing;
    const child::ChildEnd end = child::runWithFileSizeLimit(4096, child::OverTheLimit::ProcessKilled, [&] {
        return writeCollection(file, bigCollection()).reason;
    });
    ASSERT_EQ(end.killedBy, SIGKILL) << "the save ran to its end: " << end.report;

    EXPECT_EQ(readWholeFile(file), before);
    ASSERT_TRUE(readCollection(file));
    // What the killed save left is a temporary file of its own, cut off at the limit, never the collection.
    const auto names = entries();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "sada.tp");
    EXPECT_TRUE(names[1].starts_with("sada.tp.")) << names[1];
    EXPECT_EQ(fs::file_size(m_folder.path() / names[1]), 4096u);

    // The next save of that collection takes the leftover away.
    ASSERT_TRUE(writeCollection(file, bigCollection()));
    EXPECT_EQ(entries(), std::vector<std::string>{"sada.tp"});
    EXPECT_EQ(readCollection(file)->caveCount, 99);
}

TEST_F(SaveTest, ASaveRemovesOnlyTheLeftoversOfItsOwnTarget)
{
    // Each a leftover of an earlier save of sada.tp: its name followed by a dot and six letters or digits.
    const std::vector<std::string> leftovers = {"sada.tp.Ab12Cd", "sada.tp.zzzzzz", "sada.tp.000000"};
    // Names like them that this program never makes for sada.tp, and what is no file.
    const std::vector<std::string> kept = {
        "jina.tp.Ab12Cd",  "xsada.tp.Ab12Cd", "sada.tp.Ab12C",   "sada.tp.Ab12Cd7", "sada.tp.Ab-2Cd",
        "sada.tp.Ab12Cd.", "sada.tp.",        "sada.tpAb12Cd",   "sada.tp.Ab12Čd",  "sada.tp.bak"};
    for (const std::string& name : leftovers)
        ASSERT_TRUE(writeFileAtomically(path(name.c_str()), "zbytek"));
    for (const std::string& name : kept)
        ASSERT_TRUE(writeFileAtomically(path(name.c_str()), "cizi"));
    fs::create_directory(path("sada.tp.Slozka"));
    fs::create_symlink(path("jina.tp.Ab12Cd"), path("sada.tp.Odkaz1"));

    ASSERT_TRUE(writeCollection(path("sada.tp"), newCollection()));
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"sada.tp", "sada.tp.Odkaz1", "sada.tp.Slozka"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readWholeFile(path("jina.tp.Ab12Cd")), "cizi");
}
