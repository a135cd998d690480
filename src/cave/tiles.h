#pragma once
// What each tile letter of a cave line means: the object, fall state, heading and dog number the set-up puts into
// the play field, the picture and tooltip the cave editor shows, and which editions read it. This is the one
// table of letters; the set-up, the editor's palette, the picture table and the editions' known letters all
// read it.
//
// Which editions know a letter: an edition names the set of letters it reads (Edition::tileLetters), and each
// row names the first set that holds its letter. The edition cannot look its letters up itself, since editions/
// sits below this layer, so the question is asked here: knowsLetter(edition, letter).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cave/object_codes.h"
#include "editions/edition.h"

namespace zovuz {

// Tile letters.
namespace Tile {
constexpr char Empty = '.';
constexpr char Earth = ';';
constexpr char Stone = 'R';
constexpr char Diamond = 'D';
constexpr char Wall = 'X';
constexpr char MagicWall = 'M';
constexpr char SteelWall = 'W';
constexpr char Exit = 'T';
constexpr char Amoeba = 'A';
constexpr char MagicStone = 'K';
constexpr char GrowingWallH = 'E';
constexpr char GrowingWallV = 'V';
constexpr char Slime = 'S';
constexpr char Fly = 'L';
constexpr char FireflyDown = 'F', FireflyLeft = 'O', FireflyUp = 'P', FireflyRight = 'Q';
constexpr char ButterflyDown = 'U', ButterflyLeft = 'Y', ButterflyUp = 'Z', ButterflyRight = 'B';
constexpr char OldDog = 'H'; // how older caves wrote dog 1; read as dog 1, never written
constexpr char DogZero = '0'; // the cave editor's hidden dog 0; no edition's game reads it
} // namespace Tile

// The cave editor's picture of a letter, on its canvas and in its palette.
enum class TilePicture {
    Empty, Earth, Stone, Diamond, Wall, MagicWall, SteelWall, Exit, Amoeba, MagicStone, GrowingWallH,
    GrowingWallV, Slime, Fly, Firefly, Butterfly, Dog,
};

struct TileInfo {
    char letter;
    int object;          // Obj::, what the set-up puts into ObjectGrid
    int fall;            // Fall::, into FallGrid
    Heading heading;     // into DirGrid: a creature's starting heading
    int dog;             // the dog's number, 1 to 9; 0 for every other letter and the editor's hidden dog
    TilePicture picture; // a firefly, butterfly or dog is drawn with its heading or number
    std::optional<LetterSet> firstSet; // the first set of letters that holds it; none: no edition reads it
    std::string_view tooltip;          // the cave editor palette's tooltip (UTF-8)
};

inline constexpr std::array<TileInfo, 33> Tiles = [] {
    using enum Heading;
    using enum LetterSet;
    using P = TilePicture;
    return std::array<TileInfo, 33>{{
        {Tile::Empty,          Obj::Empty,        Fall::Fixed,   None,  0, P::Empty,        Basic,          "Prázdno"},
        {Tile::Earth,          Obj::Earth,        Fall::Fixed,   None,  0, P::Earth,        Basic,          "Hlína"},
        {Tile::Stone,          Obj::Stone,        Fall::Resting, None,  0, P::Stone,        Basic,          "Kámen"},
        {Tile::Diamond,        Obj::Diamond,      Fall::Resting, None,  0, P::Diamond,      Basic,          "Drahokam"},
        {Tile::Wall,           Obj::Wall,         Fall::Rounded, None,  0, P::Wall,         Basic,          "Zeď"},
        {Tile::MagicWall,      Obj::Wall,         Fall::Fixed,   None,  0, P::MagicWall,    Basic,          "Kouzelná zeď"},
        {Tile::SteelWall,      Obj::SteelWall,    Fall::Fixed,   None,  0, P::SteelWall,    Basic,          "Ocelová zeď"},
        {Tile::Exit,           Obj::Exit,         Fall::Fixed,   None,  0, P::Exit,         Basic,          "Cíl"},
        {Tile::Amoeba,         Obj::Amoeba,       Fall::Fixed,   None,  0, P::Amoeba,       Basic,          "Améba"},
        {Tile::MagicStone,     Obj::MagicStone,   Fall::Resting, None,  0, P::MagicStone,   WithMagicStone, "Kouzelný kámen"},
        {Tile::GrowingWallH,   Obj::GrowingWallH, Fall::Fixed,   None,  0, P::GrowingWallH, Full,           "Rostoucí zeď"},
        {Tile::GrowingWallV,   Obj::GrowingWallV, Fall::Fixed,   None,  0, P::GrowingWallV, Full,           "Rostoucí zeď vertikální"},
        {Tile::Slime,          Obj::Slime,        Fall::Fixed,   None,  0, P::Slime,        Full,           "Bláto"},
        {Tile::Fly,            Obj::Fly,          Fall::Fixed,   Left,  0, P::Fly,          Full,           "Moucha"},
        {Tile::FireflyDown,    Obj::Firefly,      Fall::Fixed,   Down,  0, P::Firefly,      Basic,          "Světluška"},
        {Tile::FireflyLeft,    Obj::Firefly,      Fall::Fixed,   Left,  0, P::Firefly,      Full,           "Světluška"},
        {Tile::FireflyUp,      Obj::Firefly,      Fall::Fixed,   Up,    0, P::Firefly,      Full,           "Světluška"},
        {Tile::FireflyRight,   Obj::Firefly,      Fall::Fixed,   Right, 0, P::Firefly,      Full,           "Světluška"},
        {Tile::ButterflyDown,  Obj::Butterfly,    Fall::Fixed,   Down,  0, P::Butterfly,    Full,           "Motýl"},
        {Tile::ButterflyLeft,  Obj::Butterfly,    Fall::Fixed,   Left,  0, P::Butterfly,    Full,           "Motýl"},
        {Tile::ButterflyUp,    Obj::Butterfly,    Fall::Fixed,   Up,    0, P::Butterfly,    Full,           "Motýl"},
        {Tile::ButterflyRight, Obj::Butterfly,    Fall::Fixed,   Right, 0, P::Butterfly,    Basic,          "Motýl"},
        {Tile::OldDog,         Obj::Dog,          Fall::Fixed,   None,  1, P::Dog,          Basic,          "Zovuz 1"},
        {'1',                  Obj::Dog,          Fall::Fixed,   None,  1, P::Dog,          Basic,          "Zovuz 1"},
        {'2',                  Obj::Dog,          Fall::Fixed,   None,  2, P::Dog,          Basic,          "Zovuz 2"},
        {'3',                  Obj::Dog,          Fall::Fixed,   None,  3, P::Dog,          Basic,          "Zovuz 3"},
        {'4',                  Obj::Dog,          Fall::Fixed,   None,  4, P::Dog,          Basic,          "Zovuz 4"},
        {'5',                  Obj::Dog,          Fall::Fixed,   None,  5, P::Dog,          Basic,          "Zovuz 5"},
        {'6',                  Obj::Dog,          Fall::Fixed,   None,  6, P::Dog,          Basic,          "Zovuz 6"},
        {'7',                  Obj::Dog,          Fall::Fixed,   None,  7, P::Dog,          Basic,          "Zovuz 7"},
        {'8',                  Obj::Dog,          Fall::Fixed,   None,  8, P::Dog,          Basic,          "Zovuz 8"},
        {'9',                  Obj::Dog,          Fall::Fixed,   None,  9, P::Dog,          Basic,          "Zovuz 9"},
        // The game reads it as an empty cell, as it reads any letter its edition does not know.
        {Tile::DogZero,        Obj::Empty,        Fall::Fixed,   None,  0, P::Dog,          std::nullopt,   "Zovuz 0"},
    }};
}();

namespace tiles_detail {

// The row of each byte, -1 for none.
constexpr std::array<std::int8_t, 256> rowOfEveryByte()
{
    std::array<std::int8_t, 256> rows{};
    rows.fill(-1);
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        rows[static_cast<unsigned char>(Tiles[i].letter)] = static_cast<std::int8_t>(i);
    return rows;
}

inline constexpr std::array<std::int8_t, 256> RowOf = rowOfEveryByte();

constexpr bool lettersAreUnique()
{
    int rows = 0;
    for (std::int8_t row : RowOf)
        rows += row >= 0;
    return rows == static_cast<int>(Tiles.size()) && RowOf[0] < 0;
}
static_assert(lettersAreUnique(), "every letter has one row, and NUL none");

} // namespace tiles_detail

// The row of a letter; nullptr for a byte that is no tile letter (a blank, NUL, any other).
constexpr const TileInfo* tileOf(char letter)
{
    const int row = tiles_detail::RowOf[static_cast<unsigned char>(letter)];
    return row < 0 ? nullptr : &Tiles[static_cast<std::size_t>(row)];
}

// Whether a set of letters holds `letter`.
constexpr bool knowsLetter(LetterSet letters, char letter)
{
    const TileInfo* tile = tileOf(letter);
    return tile != nullptr && tile->firstSet.has_value() && *tile->firstSet <= letters;
}

// Whether the edition's caves may hold `letter`; every other letter reads as an empty cell.
constexpr bool knowsLetter(const Edition& edition, char letter)
{
    return knowsLetter(edition.tileLetters, letter);
}

// Whether some edition reads `letter` ("." to "9", "H" included).
constexpr bool isTileLetter(char letter)
{
    return knowsLetter(LetterSet::Full, letter);
}

// The first letter, in the table's order, of `object` turned to `heading`; with Heading::None, of `object` in
// any heading. 0 when there is none.
constexpr char letterOf(int object, Heading heading = Heading::None)
{
    for (const TileInfo& tile : Tiles)
        if (tile.object == object && (heading == Heading::None || tile.heading == heading))
            return tile.letter;
    return 0;
}

} // namespace zovuz
