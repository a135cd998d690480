#pragma once

// What the start window reads from the folder of collections: the collection files in the order of their file
// names with the name each one gives itself, and, when a collection is started, its author, description,
// starting points and the caves a game may begin with.

#include <QString>

#include <optional>
#include <vector>

namespace zovuz {

struct Edition;

struct ListedCollection {
    QString fileName; // within the folder
    QString name;     // from its first line; whatever that line decodes to for a file that is no collection
};

// The files of `folder` that match the edition's pattern, sorted by name as the file list shows them (letter
// case aside), each with its collection name. A folder that does not exist lists nothing.
std::vector<ListedCollection> listCollections(const QString& folder, const Edition& edition);

// The most points a game can start with: the points line may hold up to 99999, a game keeps 16-bit points.
inline constexpr long long MaxStartingPoints = 32767;

struct StartingCave {
    int number;
    QString name;
    friend bool operator==(const StartingCave&, const StartingCave&) = default;
};

struct CollectionStart {
    QString author;
    QString description;
    long long points = 0; // at most MaxStartingPoints
    std::vector<StartingCave> caves;
};

// Reads what Start shows of the collection file at `path`; nullopt when it cannot be read. The caves are those
// its first line marks, in stored order, named as their cave lines name them; cave 1 is always among them
// (first when its mark is missing), and marks that cannot name a cave (0, or above 99) are passed over. A mark
// of a cave the file does not hold is kept with an empty name: starting there ends the collection at once.
std::optional<CollectionStart> readCollectionStart(const QString& path, const Edition& edition);

} // namespace zovuz
