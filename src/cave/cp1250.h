#pragma once
// Texts of caves, collections and recordings are code page 1250 bytes from the
// moment they are read until they are written. These two functions are the
// only way across the edge to UTF-8 (terminal output, Qt widgets).

#include <string>
#include <string_view>

namespace zovuz {

// Every byte maps to one code point; the five bytes code page 1250 leaves
// unassigned map to the C1 control of the same number, so nothing is lost.
std::string cp1250ToUtf8(std::string_view bytes);

// A character code page 1250 cannot hold, or a broken UTF-8 sequence, becomes "?".
std::string utf8ToCp1250(std::string_view utf8);

} // namespace zovuz
