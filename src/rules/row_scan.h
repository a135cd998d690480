#pragma once

#include <cstdint>
#include <cstring>

namespace zovuz {

// Whether a row of object codes holds `code` (1..16). Object codes are -1..16, so no other code has a byte
// equal to it, and the library's byte search can look through the row: most rows hold no amoeba, explosion or
// magic wall, and the passes skip them at once.
inline bool rowHolds(const std::int16_t* row, int width, std::int16_t code)
{
    return std::memchr(row, code, static_cast<std::size_t>(width) * sizeof(std::int16_t)) != nullptr;
}

} // namespace zovuz
