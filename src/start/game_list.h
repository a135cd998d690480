#pragma once

// What the start window of the editions that keep their caves in game files reads from the folder "Komnaty":
// the game files in the order of their file names with the name each game gives itself, and for the chosen game
// the caves a game may begin with.

#include <QString>

#include <vector>

#include "start/collection_list.h"

namespace zovuz {

struct Edition;

// The files of `folder` that match the edition's pattern, sorted by name (letter case aside), each with its
// game's name from the file's first line. A folder that does not exist lists nothing.
std::vector<ListedCollection> listGameFiles(const QString& folder, const Edition& edition);

// The caves the second line of the game file at `path` marks, in the order of the marks, each named by the line
// after its block's head. A mark that cannot name a cave (0 or less) is passed over; a mark of a cave the file
// has no block for is kept with an empty name, and starting there wins the game at once. Nothing for a file
// that cannot be read.
std::vector<StartingCave> listStartingCaves(const QString& path, const Edition& edition);

} // namespace zovuz
