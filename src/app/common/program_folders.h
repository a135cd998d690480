#pragma once
// Where a program keeps its files. The program's folder is the folder of its executable, with its collections and
// recordings beside it. A system-wide installation cannot be written to by its users, so a program installed there
// copies its folder once into the user's data folder ($XDG_DATA_HOME/zovuz/<program>/) and works in that copy,
// so that creating a collection or saving a recording never fails for lack of rights.
// Plain C++: the decision and the copy are tested without Qt.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace zovuz {

// The user's data folder for Zovuz: $XDG_DATA_HOME/zovuz, or ~/.local/share/zovuz when XDG_DATA_HOME is unset,
// empty or relative (the freedesktop base directory rules ignore a relative one). Either argument may be null.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);

// A folder that exists and in which this process may create files.
bool isWritableFolder(const std::filesystem::path& folder);

using WritableCheck = std::function<bool(const std::filesystem::path&)>;

struct ProgramFolderChoice {
    std::filesystem::path folder; // where the program lists, creates and saves its files
    bool seed = false;            // `folder` does not exist yet and must first be filled from the installed one
};

// The installed folder when it and every folder directly inside it (komnaty/, ...) are writable; otherwise the
// user's copy, to be seeded when it does not exist yet.
ProgramFolderChoice chooseProgramFolder(const std::filesystem::path& installed, const std::filesystem::path& userCopy,
                                        const WritableCheck& writable);

// Copies everything in `installed` except the program file `executable` into `userCopy`, which must not exist.
// The copy is made under a temporary name beside it and renamed at the end, so a start interrupted half-way never
// leaves a half-filled copy that later starts would take for a whole one. Gives the Czech reason when it fails.
std::optional<std::string> seedUserCopy(const std::filesystem::path& installed, const std::filesystem::path& userCopy,
                                        const std::filesystem::path& executable);

// The folder the program at `executable` works in: its own when writable, else the user's copy under
// `userData`/<program name>, seeded on the first start. When the copy cannot be made the program stays in its
// own folder (its saves then fail with a message) and one line on `errors` says why.
std::filesystem::path usableProgramFolder(const std::filesystem::path& executable,
                                          const std::filesystem::path& userData, std::ostream& errors,
                                          const WritableCheck& writable = isWritableFolder);

} // namespace zovuz
