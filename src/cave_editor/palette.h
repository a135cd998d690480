#pragma once
// The cave editor's palette. Entries are numbered 0 to 26; there is no entry 14.
// Entries 0..13, 15 and 16 are shown in a row under the canvas; 17..26 are never
// shown and only hold the letters that the changeable entries copy: 6 (firefly)
// takes one of 17..20, 7 (butterfly) one of 21..24, 13 (growing wall) 25 or 26.
// Entry 4 paints the current dog, "1" to "9".
//
// A cell's picture follows from its letter alone (and the cave's tile set for
// earth, stone, steel wall and exit), so an entry is fully described by the
// letter it holds now. What a letter is - its picture, its tooltip, the
// editions that know it, its heading - is the tile table's (cave/tiles.h).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cave/tiles.h"
#include "editions/edition.h"

namespace zovuz {

constexpr int PaletteSize = 27;

namespace Entry {
constexpr int Empty = 0, Earth = 1, Stone = 2, Diamond = 3, Dog = 4, Wall = 5, Firefly = 6, Butterfly = 7,
              SteelWall = 8, Exit = 9, Amoeba = 10, MagicWall = 11, MagicStone = 12, GrowingWall = 13,
              Slime = 15, Fly = 16;
// The first of the hidden entries each changeable entry copies from.
constexpr int FireflyFacings = 17, ButterflyFacings = 21, GrowingWalls = 25;
} // namespace Entry

// The shown entries from left to right.
constexpr std::array<int, 16> ShownEntries = {0, 1, 3, 2, 5, 8, 9, 12, 11, 13, 6, 7, 16, 10, 15, 4};

bool isPaletteEntry(int entry);
bool isShownEntry(int entry);
// The entries an edition shows, in the same order: those that paint a letter it knows.
std::vector<int> shownEntries(const Edition& edition);

// The letter an entry holds when the editor starts.
char defaultLetter(int entry);
// The entry's fixed tooltip (UTF-8): the tooltip of the letter it starts
// with. The dog entry's tooltip follows the dog number and is built by the
// model.
std::string_view fixedTooltip(int entry);

// The letters of the facing and wall menus, item k of each menu: the creatures
// turned down, left, up and right, and the horizontal and vertical growing walls.
constexpr std::array<char, 4> FireflyLetters = {letterOf(Obj::Firefly, Heading::Down),
                                                letterOf(Obj::Firefly, Heading::Left),
                                                letterOf(Obj::Firefly, Heading::Up),
                                                letterOf(Obj::Firefly, Heading::Right)};
constexpr std::array<char, 4> ButterflyLetters = {letterOf(Obj::Butterfly, Heading::Down),
                                                  letterOf(Obj::Butterfly, Heading::Left),
                                                  letterOf(Obj::Butterfly, Heading::Up),
                                                  letterOf(Obj::Butterfly, Heading::Right)};
constexpr std::array<char, 3> GrowingWallLetters = {0, letterOf(Obj::GrowingWallH), letterOf(Obj::GrowingWallV)};

// Whether an edition knows every letter the menu offers: a colour button opens its menu only then.
template <std::size_t N>
bool knowsAllLetters(const Edition& edition, const std::array<char, N>& letters)
{
    for (char c : letters)
        if (c != 0 && !knowsLetter(edition, c))
            return false;
    return true;
}

// The entry a cave letter is drawn with when a cave is opened; -1 for a letter
// that no entry paints.
int entryForLetter(char c);

// The item k of a facing or wall menu that gives `letter`, or -1.
int fireflyFacingOf(char letter);
int butterflyFacingOf(char letter);
int growingWallOf(char letter);

} // namespace zovuz
