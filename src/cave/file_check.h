#pragma once
// Whether a file handed to a program from outside (on its command line, from a desktop that opens the file with
// it) is one the program can start a game from, and what it tells the player when it is not. The collection
// editor says the same of a collection it cannot open, so these texts live here, once.
//
// A collection qualifies when its first line is a name line (the length character and a name of that length fit
// the line) and it holds at least one cave; a game file of 0.9 or 0.99 when it holds at least one cave block.

#include "editions/edition.h"

#include <optional>
#include <string>

namespace zovuz {

// The texts, with the path as the player gave it (UTF-8).
std::string unreadableCollectionText(const std::string& path);
std::string notACollectionText(const std::string& path);
std::string unreadableGameFileText(const std::string& path);
std::string notAGameFileText(const std::string& path);

// nullopt when the file at `path` is a collection (or a game file of `store`); otherwise the text that says why not.
std::optional<std::string> collectionFileFault(const std::string& path);
std::optional<std::string> gameFileFault(const std::string& path, CaveStore store);

} // namespace zovuz
