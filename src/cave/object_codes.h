#pragma once
// What the play field's grids hold for a cell: the object codes of ObjectGrid, the fall states of FallGrid and
// the headings of DirGrid. A leaf, so that the tile table (cave/tiles.h), the rules and the picture table all
// name the codes instead of writing numbers.

#include <cstdint>

namespace zovuz {

// Object codes of ObjectGrid.
namespace Obj {
inline constexpr int Vacated = -1; // a cell a creature left in this tick; the final pass empties it
inline constexpr int Empty = 0;
inline constexpr int Earth = 1;
inline constexpr int Stone = 2;
inline constexpr int Diamond = 3;
inline constexpr int Dog = 4;
inline constexpr int Wall = 5; // brick wall with FallGrid 1, magic wall with FallGrid 0
inline constexpr int Firefly = 6;
inline constexpr int Butterfly = 7;
inline constexpr int SteelWall = 8;
inline constexpr int Exit = 9;
inline constexpr int Amoeba = 10;
inline constexpr int MagicStone = 11;
inline constexpr int GrowingWallH = 12;
inline constexpr int GrowingWallV = 13;
inline constexpr int Slime = 14;
inline constexpr int Fly = 15;
inline constexpr int Explosion = 16;
} // namespace Obj

// FallGrid values.
namespace Fall {
inline constexpr int Fixed = 0;
inline constexpr int Rounded = 1;
inline constexpr int Resting = 2;
inline constexpr int Falling = 3;
} // namespace Fall

// DirGrid's value for a firefly, a butterfly or a fly: the way it is heading. (An explosion keeps its stage there.)
enum class Heading : std::uint8_t { None = 0, Down = 1, Left = 2, Up = 3, Right = 4 };

} // namespace zovuz
