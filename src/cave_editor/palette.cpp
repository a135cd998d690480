/*
 * Translates between palette entries and cave letters. A fixed table gives each entry its starting
 * letter. The shown row is that table's visible entries, filtered by the letters an edition knows.
 * Lookups go the other way, from a letter to the entry that draws it or to the facing or wall menu
 * item that gives it. Everything is pure and stateless, so the editor can call it in any order.
 */
#include "cave_editor/palette.h"

#include <algorithm>

namespace zovuz {

namespace {

// The letter each entry holds when the editor starts. Entry 14 does not exist.
constexpr std::array<char, PaletteSize> DefaultLetters = {
    Tile::Empty, Tile::Earth, Tile::Stone, Tile::Diamond, '1', Tile::Wall, Tile::FireflyDown, // 0 to 6
    Tile::ButterflyRight, Tile::SteelWall, Tile::Exit, Tile::Amoeba, Tile::MagicWall,       // 7 to 11
    Tile::MagicStone, Tile::GrowingWallH, 0, Tile::Slime, Tile::Fly,                         // 12 to 16
    // 17 to 26: the letters of the facing and wall menus
    FireflyLetters[0], FireflyLetters[1], FireflyLetters[2], FireflyLetters[3],
    ButterflyLetters[0], ButterflyLetters[1], ButterflyLetters[2], ButterflyLetters[3],
    GrowingWallLetters[1], GrowingWallLetters[2],
};

// Returns the letter's index in the menu's letter array. A zero letter always gives -1, so the
// zero placeholder at index 0 of GrowingWallLetters never matches: growingWallOf(0) is -1, not 0.
template <std::size_t N>
int indexOf(const std::array<char, N>& letters, char c)
{
    const auto it = std::find(letters.begin(), letters.end(), c);
    return c != 0 && it != letters.end() ? int(it - letters.begin()) : -1;
}

} // namespace

bool isPaletteEntry(int entry)
{
    // Entry 14 is excluded because its table slot holds 0 and it has no picture.
    return entry >= 0 && entry < PaletteSize && entry != 14;
}

bool isShownEntry(int entry)
{
    // Ignores the edition: an entry counts as shown here even if shownEntries would drop it for an
    // edition that lacks its letter.
    return std::find(ShownEntries.begin(), ShownEntries.end(), entry) != ShownEntries.end();
}

std::vector<int> shownEntries(const Edition& edition)
{
    std::vector<int> shown;
    // Keeps the left-to-right order of ShownEntries. The dog entry's default letter is '1', so the
    // dog is offered only by editions that know '1'.
    for (int entry : ShownEntries)
        if (knowsLetter(edition, defaultLetter(entry)))
            shown.push_back(entry);
    return shown;
}

char defaultLetter(int entry)
{
    // Out-of-range numbers and entry 14 both give 0 rather than indexing the table.
    return isPaletteEntry(entry) ? DefaultLetters[entry] : 0;
}

std::string_view fixedTooltip(int entry)
{
    const TileInfo* tile = tileOf(defaultLetter(entry));
    return tile != nullptr ? tile->tooltip : std::string_view();
}

int entryForLetter(char c)
{
    const TileInfo* tile = tileOf(c);
    if (tile == nullptr)
        return -1;
    // Matches on the picture rather than the letter, so every facing of a creature lands on one
    // entry. Both growing-wall pictures give entry 13. A picture not listed falls through to -1.
    switch (tile->picture) {
    case TilePicture::Empty: return Entry::Empty;
    case TilePicture::Earth: return Entry::Earth;
    case TilePicture::Stone: return Entry::Stone;
    case TilePicture::Diamond: return Entry::Diamond;
    case TilePicture::Wall: return Entry::Wall;
    case TilePicture::MagicWall: return Entry::MagicWall;
    case TilePicture::SteelWall: return Entry::SteelWall;
    case TilePicture::Exit: return Entry::Exit;
    case TilePicture::Amoeba: return Entry::Amoeba;
    case TilePicture::MagicStone: return Entry::MagicStone;
    case TilePicture::GrowingWallH:
    case TilePicture::GrowingWallV: return Entry::GrowingWall;
    case TilePicture::Slime: return Entry::Slime;
    case TilePicture::Fly: return Entry::Fly;
    case TilePicture::Firefly: return Entry::Firefly;
    case TilePicture::Butterfly: return Entry::Butterfly;
    case TilePicture::Dog: return Entry::Dog;
    }
    return -1;
}

int fireflyFacingOf(char letter) { return indexOf(FireflyLetters, letter); }
int butterflyFacingOf(char letter) { return indexOf(ButterflyLetters, letter); }
int growingWallOf(char letter) { return indexOf(GrowingWallLetters, letter); }

} // namespace zovuz
