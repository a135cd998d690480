#include "cave_editor/palette.h"

#include <algorithm>

namespace zovuz {

namespace {

struct EntryInfo {
    char letter;
    std::string_view tooltip;
};

// Entry 14 does not exist; its slot is never used.
constexpr std::array<EntryInfo, PaletteSize> Entries = {{
    {'.', "Prázdno"},
    {';', "Hlína"},
    {'R', "Kámen"},
    {'D', "Drahokam"},
    {'1', "Zovuz 1"},
    {'X', "Zeď"},
    {'F', "Světluška"},
    {'B', "Motýl"},
    {'W', "Ocelová zeď"},
    {'T', "Cíl"},
    {'A', "Améba"},
    {'M', "Kouzelná zeď"},
    {'K', "Kouzelný kámen"},
    {'E', "Rostoucí zeď"},
    {0, ""},
    {'S', "Bláto"},
    {'L', "Moucha"},
    {'F', "Světluška"},
    {'O', "Světluška"},
    {'P', "Světluška"},
    {'Q', "Světluška"},
    {'U', "Motýl"},
    {'Y', "Motýl"},
    {'Z', "Motýl"},
    {'B', "Motýl"},
    {'E', "Rostoucí zeď"},
    {'V', "Rostoucí zeď vertikální"},
}};

template <std::size_t N>
int indexOf(const std::array<char, N>& letters, char c)
{
    const auto it = std::find(letters.begin(), letters.end(), c);
    return c != 0 && it != letters.end() ? int(it - letters.begin()) : -1;
}

} // namespace

bool isPaletteEntry(int entry)
{
    return entry >= 0 && entry < PaletteSize && entry != 14;
}

bool isShownEntry(int entry)
{
    return std::find(ShownEntries.begin(), ShownEntries.end(), entry) != ShownEntries.end();
}

std::vector<int> shownEntries(const Edition& edition)
{
    std::vector<int> shown;
    for (int entry : ShownEntries)
        if (edition.knowsLetter(defaultLetter(entry)))
            shown.push_back(entry);
    return shown;
}

char defaultLetter(int entry)
{
    return isPaletteEntry(entry) ? Entries[entry].letter : 0;
}

std::string_view fixedTooltip(int entry)
{
    return isPaletteEntry(entry) ? Entries[entry].tooltip : std::string_view();
}

int entryForLetter(char c)
{
    switch (c) {
    case '.': return Entry::Empty;
    case ';': return Entry::Earth;
    case 'R': return Entry::Stone;
    case 'D': return Entry::Diamond;
    case 'X': return Entry::Wall;
    case 'W': return Entry::SteelWall;
    case 'T': return Entry::Exit;
    case 'A': return Entry::Amoeba;
    case 'M': return Entry::MagicWall;
    case 'K': return Entry::MagicStone;
    case 'S': return Entry::Slime;
    case 'L': return Entry::Fly;
    case 'E': case 'V': return Entry::GrowingWall;
    default: break;
    }
    if (c >= '0' && c <= '9')
        return Entry::Dog;
    if (fireflyFacingOf(c) >= 0)
        return Entry::Firefly;
    if (butterflyFacingOf(c) >= 0)
        return Entry::Butterfly;
    return -1;
}

int fireflyFacingOf(char letter) { return indexOf(FireflyLetters, letter); }
int butterflyFacingOf(char letter) { return indexOf(ButterflyLetters, letter); }
int growingWallOf(char letter) { return indexOf(GrowingWallLetters, letter); }

} // namespace zovuz
