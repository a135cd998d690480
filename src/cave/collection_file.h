#pragma once
// A collection ("Sada komnat"): lines of text, each scrambled with Encode and
// ended by CR LF. Decoded, the lines are
//   1  length character, collection name, one mark per possible first cave
//      (the character with code 64 + n for cave n)
//   2  length character, author, description to the end of the line
//   3  starting points in decimal
//   4… each cave's line followed by "---" and its number with two digits
//   last  the congratulation

#include "cave/atomic_file.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovuz {

constexpr int MaxCaves = 99;

// The congratulation of a new collection, and of one whose last line is a cave.
inline constexpr std::string_view DefaultCongratulation = "Gratuluji!";

struct Collection {
    std::string name;
    std::string author;
    std::string description;
    std::string points = "0";                      // line 3 as stored
    std::array<bool, MaxCaves + 1> startMarks{};     // index 1..99
    std::array<std::string, MaxCaves + 1> caves{};   // cave lines without suffix, index 1..99
    int caveCount = 0;
    std::string congratulation;

    // The number at the start of `points` (0 when there is none), at most 99999.
    long startingPoints() const;
    // Caves 1..caveCount that may be played first, ascending.
    std::vector<int> startCaves() const;
};

// The lines of a file, without their line ends (CR LF or LF).
std::vector<std::string> splitLines(std::string_view contents);

// Reads a collection from its file contents. Never fails; a file that is not a
// collection reads as whatever its lines decode to. Entries whose number is 0
// or that repeat a number overwrite nothing but their own slot; slots a file
// skips stay empty.
Collection parseCollection(std::string_view contents);

// The file's contents as the collection editor writes them.
std::string serializeCollection(const Collection& collection);

// Reading from disk; nullopt when the file cannot be opened.
std::optional<std::string> readWholeFile(const std::string& path);
std::optional<Collection> readCollection(const std::string& path);

// Writes atomically: on failure the old file is untouched and the reason is returned.
SaveResult writeCollection(const std::string& path, const Collection& collection);

// What the start window needs: the decoded first lines only.
struct CollectionHeader {
    std::string name;
    std::string author;
    std::string description;
    std::string points;
    std::vector<int> startCaves; // from the marks of line 1, in stored order
};
CollectionHeader parseCollectionHeader(const std::vector<std::string>& decodedLines);
std::optional<CollectionHeader> readCollectionHeader(const std::string& path);
// The collection name of line 1 ("" for an empty or unreadable file).
std::string readCollectionName(const std::string& path);
// The decoded last line of the file, or DefaultCongratulation when that line is a cave entry (a line after the
// header ending in "---NN" with NN from 01): such a collection has no congratulation of its own.
std::string readCongratulation(const std::string& path);

// Calls `visit` with each decoded line in order until it returns false.
// Returns false when the file cannot be opened.
bool forEachDecodedLine(const std::string& path, const std::function<bool(const std::string&)>& visit);

} // namespace zovuz

namespace zovuz {
// A collection as "Nová" makes it: one new cave, cave 1 marked.
Collection newCollection(bool withSlime = true);
} // namespace zovuz
