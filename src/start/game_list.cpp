/*
 * Reads a folder's game files into list entries for the start window, and lists one game file's
 * starting caves. Both functions parse through readGameFile with the edition's cave store and
 * convert the file's CP1250 text with fromCp1250.
 */
#include "start/game_list.h"

#include <QDir>
#include <QFile>

#include "cave/game_file.h"
#include "dialogs/qt_text.h"
#include "editions/edition.h"

namespace zovuz {

std::vector<ListedCollection> listGameFiles(const QString& folder, const Edition& edition)
{
    const QDir dir(folder);
    const QString pattern = fromUtf8(edition.filePattern);
    const QStringList files = dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::vector<ListedCollection> listed;
    listed.reserve(std::size_t(files.size()));
    for (const QString& file : files) {
        const std::optional<GameFile> game = readGameFile(localPath(dir.filePath(file)), edition.caveStore);
        // A file readGameFile rejects is still listed, with an empty name, so each entry keeps the
        // position of its file.
        listed.push_back({file, game ? fromCp1250(game->name()) : QString()});
    }
    return listed;
}

std::vector<StartingCave> listStartingCaves(const QString& path, const Edition& edition)
{
    std::vector<StartingCave> caves;
    const std::optional<GameFile> game = readGameFile(localPath(path), edition.caveStore);
    if (!game)
        return caves;
    for (int n : game->startCaves())
        if (n >= 1)
            caves.push_back({n, fromCp1250(game->caveName(n))});
    return caves;
}

} // namespace zovuz
