// The tile table: which letters each edition reads, and the creatures' one letter per heading that the dump and
// the editor's facing menus look up.
#include "cave/tiles.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace zovuz;

// Each edition must accept exactly the letters in its string and no other of the 256 byte values,
// with byte 0 counted as unlisted.
TEST(Tiles, EachEditionReadsItsOwnLetters)
{
    struct Case {
        EditionId edition;
        std::string_view letters;
    };
    const Case cases[] = {
        {EditionId::Current, ".;RDXWTMKASEVLFOPQUYZBH123456789"},
        {EditionId::V0999, ".;RDXFBWTMAKH123456789"},
        {EditionId::V099, ".;RDXFBWTMAH123456789"},
        {EditionId::V09, ".;RDXFBWTMAH123456789"},
    };
    for (const Case& c : cases) {
        const Edition& edition = Edition::get(c.edition);
        SCOPED_TRACE(std::string(edition.label));
        for (int byte = 0; byte < 256; ++byte) {
            const char letter = static_cast<char>(byte);
            const bool listed = byte != 0 && c.letters.find(letter) != std::string_view::npos;
            EXPECT_EQ(knowsLetter(edition, letter), listed) << "byte " << byte;
        }
    }
}

TEST(Tiles, TheEditorsDogZeroHasARowButNoEditionReadsIt)
{
    // '0' has a table row with the dog's picture, yet no edition accepts it and it maps to an
    // empty cell; NUL and space have no row at all.
    const TileInfo* zero = tileOf('0');
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->picture, TilePicture::Dog);
    EXPECT_FALSE(isTileLetter('0'));
    EXPECT_EQ(zero->object, Obj::Empty) << "the game reads it as an empty cell";
    EXPECT_EQ(tileOf('\0'), nullptr);
    EXPECT_EQ(tileOf(' '), nullptr);
    EXPECT_TRUE(isTileLetter(Tile::OldDog));
}

// For every firefly and butterfly row, letterOf with its object and heading must give back the
// row's own letter. This means no two such rows claim the same object and heading.
TEST(Tiles, EveryHeadingOfACreatureHasOneLetter)
{
    for (const TileInfo& tile : Tiles) {
        if (tile.object != Obj::Firefly && tile.object != Obj::Butterfly)
            continue;
        SCOPED_TRACE(std::string(1, tile.letter));
        EXPECT_NE(tile.heading, Heading::None);
        EXPECT_EQ(letterOf(tile.object, tile.heading), tile.letter);
    }
}
