/*
 * Picks the folder a program keeps its files in, and copies the installed folder into a per-user
 * one when needed. usableProgramFolder asks chooseProgramFolder whether the installed folder and
 * each folder directly inside it pass the writable check. If not, and the user copy does not exist
 * yet, seedUserCopy fills it. The copy is built under a temporary name and renamed into place at
 * the end.
 */
#include "app/common/program_folders.h"

#include <ostream>
#include <unistd.h>

#include "cave/atomic_file.h"

namespace zovuz {

namespace fs = std::filesystem;

fs::path userDataFolder(const char* xdgDataHome, const char* home)
{
    // A null or relative XDG_DATA_HOME falls back to HOME; a null HOME gives the relative path
    // .local/share/zovuz.
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "zovuz";
    return fs::path(home != nullptr ? home : "") / ".local" / "share" / "zovuz";
}

bool isWritableFolder(const fs::path& folder)
{
    std::error_code error;
    // access() also answers for root, who may write anywhere except on a read-only file system.
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

ProgramFolderChoice chooseProgramFolder(const fs::path& installed, const fs::path& userCopy,
                                        const WritableCheck& writable)
{
    bool usable = writable(installed);
    std::error_code error;
    // Stops at the first unwritable subfolder; a listing error also ends the loop but leaves
    // `usable` as it was.
    for (fs::directory_iterator it(installed, error), end; usable && !error && it != end; it.increment(error))
        if (it->is_directory(error))
            usable = writable(it->path());
    if (usable)
        return {installed, false};
    // A copy that already exists is reused as it stands and never seeded again.
    return {userCopy, !fs::exists(userCopy, error)};
}

std::optional<std::string> seedUserCopy(const fs::path& installed, const fs::path& userCopy,
                                        const fs::path& executable)
{
    // The process id keeps two programs starting at once from building into the same temporary
    // folder.
    const fs::path partial = userCopy.string() + ".partial-" + std::to_string(::getpid());
    std::error_code error;
    fs::create_directories(userCopy.parent_path(), error);
    if (!error)
        fs::create_directory(partial, error);
    for (fs::directory_iterator it(installed, error), end; !error && it != end; it.increment(error))
        if (it->path().filename() != executable.filename())
            fs::copy(it->path(), partial / it->path().filename(), fs::copy_options::recursive, error);
    if (!error)
        fs::rename(partial, userCopy, error);
    if (error) {
        std::error_code ignored;
        // Cleanup errors are ignored, so the reason reported is the first failure.
        fs::remove_all(partial, ignored);
        return czechReason(error.value());
    }
    return std::nullopt;
}

fs::path usableProgramFolder(const fs::path& executable, const fs::path& userData, std::ostream& errors,
                             const WritableCheck& writable)
{
    const fs::path installed = executable.parent_path();
    const ProgramFolderChoice choice = chooseProgramFolder(installed, userData / executable.filename(), writable);
    if (!choice.seed)
        return choice.folder;
    if (const auto problem = seedUserCopy(installed, choice.folder, executable)) {
        errors << "Zovuz: složku " << installed.string() << " nelze zkopírovat do " << choice.folder.string()
               << ": " << *problem << '\n';
        return installed;
    }
    return choice.folder;
}

} // namespace zovuz
