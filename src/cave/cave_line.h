#pragma once
// A cave written as one line of text (the only form in which caves are stored
// or passed between windows), and the lookup of cave N in a collection file.
//
// Layout, without separators: [slime] name-length name descr-length descr
// width height t1 t2 t3 diamond-points points-open magic-time amoeba-time tileset
// cells... Every number is a ValueChar: the character with code 65 + value.
// TimeLimit and DiamondsNeeded share the middle character t2, whose tens digit
// is TimeLimit's units digit and whose units digit is DiamondsNeeded's.
// Edition 0.999 writes the same layout without the leading slime character.

#include "cave/cave_record.h"

#include <string>
#include <string_view>

namespace zovuz {

inline char ValueChar(int v) { return static_cast<char>(65 + v); }
inline int valueOf(char c) { return static_cast<unsigned char>(c) - 65; }

// Reads a cave line. Characters after the last cell are ignored (a collection
// entry's "---NN" suffix parses like the bare line); a short line leaves the
// missing texts short and the missing cells blank. Malformed headers never
// reach outside the grid: a value below "A" reads as 0 and the size is
// clamped to 81 x 51.
CaveRecord ParseCave(std::string_view line, bool withSlime = true);

// Writes a record as a cave line. Texts longer than 190 bytes are cut and
// numbers are clamped to what their characters hold, so that every line
// written reads back.
std::string CaveToLine(const CaveRecord& cave, bool withSlime = true);

// The built-in new cave's line (636 bytes with the slime character).
const std::string& NewCaveLine(bool withSlime = true);

// Pseudo path that stands for the new cave in FetchCaveLine.
inline constexpr std::string_view NewCavePath = "*1";

// The decoded line of cave `number` of the collection file at `path`, its
// "---NN" suffix included, or "" when no line of the file ends with that
// suffix (the first line that does wins, header and congratulation included).
std::string FetchCaveLine(const std::string& path, int number, bool withSlime = true);

// "---" and the number with at least two digits.
std::string caveSuffix(int number);

// The two-digit cave number of a line ending in "---NN", or 0 when it does not end so.
int caveNumberOfEntry(std::string_view decodedLine);

} // namespace zovuz
