/*
 * Reads collection files for the start window. It lists the edition's matching files by name, each
 * with its decoded collection name. For one file it gathers the header texts, the capped starting
 * points and the numbered caves a game may start on, each named from its cave line.
 */
#include "start/collection_list.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <string>

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "editions/edition.h"
#include "dialogs/qt_text.h"

namespace zovuz {

namespace {

long long cappedPoints(const std::string& pointsLine)
{
    Collection reading;
    reading.points = pointsLine;
    // Reuses Collection's parsing of the points line, then clamps it: 99999 becomes 32767.
    return std::min<long long>(reading.startingPoints(), MaxStartingPoints);
}

} // namespace

std::vector<ListedCollection> listCollections(const QString& folder, const Edition& edition)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({fromUtf8(edition.filePattern)}, QDir::Files,
                                            QDir::Name | QDir::IgnoreCase);
    std::vector<ListedCollection> listed;
    listed.reserve(static_cast<std::size_t>(files.size()));
    for (const QString& file : files)
        listed.push_back({file, fromCp1250(readCollectionName(localPath(dir.filePath(file))))});
    return listed;
}

std::optional<CollectionStart> readCollectionStart(const QString& path, const Edition& edition)
{
    const std::string file = localPath(path);
    const auto header = readCollectionHeader(file);
    if (!header)
        return std::nullopt;

    CollectionStart start;
    start.author = fromCp1250(header->author);
    start.description = fromCp1250(header->description);
    start.points = cappedPoints(header->points);

    std::vector<int> numbers;
    // Marks {3, 0, 1} give {3, 1}, and marks {5, 7} give {1, 5, 7}; duplicate marks are kept.
    for (int n : header->startCaves)
        if (n >= 1 && n <= MaxCaves)
            numbers.push_back(n);
    if (std::find(numbers.begin(), numbers.end(), 1) == numbers.end())
        numbers.insert(numbers.begin(), 1);
    for (int n : numbers) {
        const std::string line = FetchCaveLine(file, n, edition.caveLineHasSlime);
        // An empty line, as for a cave the file does not hold, gets an empty name instead of being
        // parsed.
        const QString name = line.empty() ? QString() : fromCp1250(ParseCave(line, edition.caveLineHasSlime).Name);
        start.caves.push_back({n, name});
    }
    return start;
}

} // namespace zovuz
