// Where a program works: its own folder when it may write there, else a copy in the user's data folder, made once.

#include "app/common/program_folders.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

#include <cstdio>
#include <fstream>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace zovuz;
namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under `folder`, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& folder)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

// An installed program: its executable, its collections and its demonstration recording; and a user data folder.
class ProgramFoldersTest : public ::testing::Test {
protected:
    test::TempFolder m_folder;
    fs::path m_root = m_folder.path();
    fs::path m_installed = m_root / "lib" / "zovuz" / "zovuz09999b";
    fs::path m_executable = m_installed / "zovuz09999b";
    fs::path m_userData = m_root / "home" / ".local" / "share" / "zovuz";
    fs::path m_userCopy = m_userData / "zovuz09999b";

    void SetUp() override
    {
        writeFile(m_executable, "ELF");
        writeFile(m_installed / "komnaty" / "01_vyuka.tp", "sada 1");
        writeFile(m_installed / "komnaty" / "02_dalsi.tp", "sada 2");
        writeFile(m_installed / "demo.tpr", "demo");
    }
    void TearDown() override
    {
        // A test may have taken away write rights; they are given back so that the folder can be removed.
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            if (entry.is_directory())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }

    // Writable everywhere except in these folders.
    WritableCheck exceptIn(std::set<fs::path> unwritable) const
    {
        return [unwritable](const fs::path& folder) { return unwritable.count(folder) == 0; };
    }
};

struct OrdinaryUser {
    uid_t uid;
    gid_t gid;
};

// When this process runs as root, an ordinary user (nobody) is made the owner of `folder` and may reach it
// through the folders from `root` down.
std::optional<OrdinaryUser> becomeOwnerIfRoot(const fs::path& folder, const fs::path& root)
{
    if (::geteuid() != 0)
        return std::nullopt;
    const passwd* nobody = ::getpwnam("nobody");
    const OrdinaryUser user{nobody != nullptr ? nobody->pw_uid : 65534, nobody != nullptr ? nobody->pw_gid : 65534};
    EXPECT_EQ(::chown(folder.c_str(), user.uid, user.gid), 0);
    for (fs::path up = folder.parent_path(); up != root.parent_path() && up != up.root_path(); up = up.parent_path())
        fs::permissions(up, fs::perms::others_exec, fs::perm_options::add);
    return user;
}

// Whether `folder` counts as writable (1) or not (0), asked in a child process that runs as `user` when one is
// given; -1 when the child could not become that user.
int writableForTheOwner(const fs::path& folder, const std::optional<OrdinaryUser>& user)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (user && (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0 ||
                     ::geteuid() == 0))
            ::_exit(3);
        ::_exit(isWritableFolder(folder) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

TEST(UserDataFolder, FollowsXdgDataHomeOnlyWhenItIsAnAbsolutePath)
{
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    for (const Case& c : {Case{"/data/u", "/home/u", "/data/u/zovuz"},
                          Case{nullptr, "/home/u", "/home/u/.local/share/zovuz"},
                          Case{"", "/home/u", "/home/u/.local/share/zovuz"},
                          Case{"data/u", "/home/u", "/home/u/.local/share/zovuz"}}) {
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), fs::path(c.expected))
            << (c.xdgDataHome != nullptr ? c.xdgDataHome : "(unset)");
    }
}

TEST_F(ProgramFoldersTest, AFolderIsWritableOnlyWhenItExistsAsAFolderThatMayBeWrittenTo)
{
    EXPECT_TRUE(isWritableFolder(m_installed));
    EXPECT_FALSE(isWritableFolder(m_executable));                // a file
    EXPECT_FALSE(isWritableFolder(m_executable / "komnaty"));    // its parent is a file
    EXPECT_FALSE(isWritableFolder(m_root / "missing"));
}

TEST_F(ProgramFoldersTest, AFolderWithoutWriteRightsIsNotWritable)
{
    // Root may write into any folder (and CI runs as root): there the check runs as the folder's owner, an
    // ordinary user, in a child process that gives up root.
    const fs::path komnaty = m_installed / "komnaty";
    const std::optional<OrdinaryUser> user = becomeOwnerIfRoot(komnaty, m_root);
    EXPECT_EQ(writableForTheOwner(komnaty, user), 1);
    fs::permissions(komnaty, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(writableForTheOwner(komnaty, user), 0);
}

TEST_F(ProgramFoldersTest, TheUserCopyIsChosenWhenTheProgramOrItsDataFolderIsNotWritable)
{
    struct Case {
        const char* name;
        std::set<fs::path> unwritable;
        bool copyExists;
        fs::path folder;
        bool seed;
    };
    const std::vector<Case> cases = {
        {"everything writable", {}, false, m_installed, false},
        {"writable, an old copy is left alone", {}, true, m_installed, false},
        {"program folder read-only, first start", {m_installed}, false, m_userCopy, true},
        {"collections read-only, first start", {m_installed / "komnaty"}, false, m_userCopy, true},
        {"read-only, later starts", {m_installed}, true, m_userCopy, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_userCopy);
        if (c.copyExists)
            fs::create_directories(m_userCopy);
        const ProgramFolderChoice choice = chooseProgramFolder(m_installed, m_userCopy, exceptIn(c.unwritable));
        EXPECT_EQ(choice.folder, c.folder) << c.name;
        EXPECT_EQ(choice.seed, c.seed) << c.name;
    }
}

TEST_F(ProgramFoldersTest, SeedingCopiesTheDataButNotTheProgramAndLeavesNoPartialFolder)
{
    ASSERT_EQ(seedUserCopy(m_installed, m_userCopy, m_executable), std::nullopt);
    EXPECT_EQ(filesUnder(m_userCopy), (std::set<std::string>{"demo.tpr", "komnaty/01_vyuka.tp", "komnaty/02_dalsi.tp"}));
    EXPECT_EQ(readFile(m_userCopy / "komnaty" / "02_dalsi.tp"), "sada 2");
    // Only the copy itself sits in the user's data folder.
    EXPECT_EQ(filesUnder(m_userData).size(), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_userData), {}), 1);
}

TEST_F(ProgramFoldersTest, SeedingWhereNoFolderCanBeMadeFailsWithACzechReasonAndLeavesNothing)
{
    const fs::path blocker = m_root / "home" / "soubor";
    writeFile(blocker, "x");
    const auto problem = seedUserCopy(m_installed, blocker / "zovuz" / "zovuz09999b", m_executable);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, "Složka neexistuje.");
    EXPECT_TRUE(fs::is_regular_file(blocker));
}

TEST_F(ProgramFoldersTest, AReadOnlyInstallationIsCopiedOnTheFirstStartAndTheCopyIsKeptAfterwards)
{
    const WritableCheck readOnly = exceptIn({m_installed});
    std::ostringstream errors;
    ASSERT_EQ(usableProgramFolder(m_executable, m_userData, errors, readOnly), m_userCopy);
    EXPECT_EQ(readFile(m_userCopy / "demo.tpr"), "demo");

    // What the user saved and changed there survives the next start; nothing is copied again.
    writeFile(m_userCopy / "komnaty" / "moje.tp", "moje");
    writeFile(m_userCopy / "demo.tpr", "jiné demo");
    ASSERT_EQ(usableProgramFolder(m_executable, m_userData, errors, readOnly), m_userCopy);
    EXPECT_EQ(readFile(m_userCopy / "komnaty" / "moje.tp"), "moje");
    EXPECT_EQ(readFile(m_userCopy / "demo.tpr"), "jiné demo");
    EXPECT_EQ(errors.str(), "");

    // A writable installation is used as it is.
    EXPECT_EQ(usableProgramFolder(m_executable, m_userData, errors, isWritableFolder), m_installed);
}

TEST_F(ProgramFoldersTest, WhenNoCopyCanBeMadeTheProgramStaysInItsFolderAndSaysWhyOnce)
{
    const fs::path blocker = m_root / "home" / "soubor";
    writeFile(blocker, "x");
    std::ostringstream errors;
    EXPECT_EQ(usableProgramFolder(m_executable, blocker / "zovuz", errors, exceptIn({m_installed})), m_installed);
    const std::string said = errors.str();
    EXPECT_NE(said.find("Složka neexistuje."), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}
