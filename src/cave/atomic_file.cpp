#include "cave/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace zovuz {

std::string czechReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return "Na disku není dost místa.";
    case ENOENT:
    case ENOTDIR:
        return "Složka neexistuje.";
    case EACCES:
    case EPERM:
        return "Do složky nelze zapisovat (chybí oprávnění).";
    case EROFS:
        return "Disk je určen jen pro čtení.";
    case EISDIR:
        return "Na tomto místě je složka.";
    case ENAMETOOLONG:
        return "Název souboru je příliš dlouhý.";
    default:
        return std::string("Chyba systému: ") + std::strerror(error);
    }
}

namespace {

SaveResult failure(int error, int fd, const std::string& tempPath)
{
    if (fd >= 0)
        ::close(fd);
    if (!tempPath.empty())
        ::unlink(tempPath.c_str());
    return {false, czechReason(error)};
}

// The temporary files a save makes are named by mkstemp after the target: "sada.tp.XXXXXX", six letters or
// digits. A save killed half-way leaves one behind; the next save of that target takes such leftovers away, and
// nothing else: never another target's, never what is not a plain file.
bool isTemporaryOf(std::string_view name, std::string_view target)
{
    constexpr std::size_t RandomPart = 6;
    if (name.size() != target.size() + 1 + RandomPart || !name.starts_with(target) || name[target.size()] != '.')
        return false;
    for (char c : name.substr(target.size() + 1))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

void removeLeftoverTemporaries(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target(path);
    const std::string targetName = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (isTemporaryOf(it->path().filename().string(), targetName) && it->is_regular_file(error) &&
            !it->is_symlink(error))
            leftovers.push_back(it->path());
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover, error);
}

} // namespace

SaveResult writeFileAtomically(const std::string& path, std::string_view contents)
{
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return failure(errno, -1, {});
    const std::string tempPath(name.data());

    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno, fd, tempPath);
        }
        data += n;
        left -= std::size_t(n);
    }
    // mkstemp creates the file for its owner only; a saved file is as readable as any other.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    if (::fsync(fd) != 0)
        return failure(errno, fd, tempPath);
    if (::close(fd) != 0)
        return failure(errno, -1, tempPath);
    if (::rename(tempPath.c_str(), path.c_str()) != 0)
        return failure(errno, -1, tempPath);
    removeLeftoverTemporaries(path);
    return {};
}

} // namespace zovuz
