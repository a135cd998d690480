/*
 * Checks the name table: every listed id is unique and non-empty, and every answer of the element
 * functions over a wide range of inputs appears in allThemeElements. It also checks that palette
 * letters and sprite slots map to the expected ids, that out-of-range numbers wrap or clamp, and
 * that dog poses and numbers give distinct pictures.
 */
#include "game/theme_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace zovuz;

namespace {

// The list is built once on the first call and reused by every later lookup.
bool listed(const std::string &id)
{
    static const std::vector<std::string> all = allThemeElements();
    return std::find(all.begin(), all.end(), id) != all.end();
}

} // namespace

TEST(ThemeNames, EveryIdIsListedOnce)
{
    const std::vector<std::string> all = allThemeElements();
    // Duplicates collapse in the set, so equal sizes mean no id repeats.
    const std::set<std::string> unique(all.begin(), all.end());
    EXPECT_EQ(unique.size(), all.size());
    for (const auto &id : all)
        EXPECT_FALSE(id.empty());
}

// Whatever a window can ask for must be in the list, because the list is what
// the theme file is checked against.
TEST(ThemeNames, EveryAnswerOfTheTableIsListed)
{
    // Tile sets run three beyond both ends of 0..2*TileSetCount-1, and slots and frames one beyond
    // theirs, so wrapped and clamped answers are checked as well.
    for (int set = -3; set < 2 * TileSetCount + 3; ++set) {
        for (int slot = -1; slot <= 17; ++slot)
            for (int frame = -1; frame <= ExplosionFrameCount; ++frame)
                EXPECT_TRUE(listed(spriteElement(slot, frame, set))) << slot << ' ' << frame << ' ' << set;
        // Every one of the 256 byte values is tried as a palette letter, including NUL and,
        // through char(c), the bytes above 127.
        for (int c = 0; c < 256; ++c)
            EXPECT_TRUE(listed(paletteElement(char(c), set))) << c << ' ' << set;
    }
    for (int frame = -1; frame <= MagicOverlayFrameCount; ++frame)
        EXPECT_TRUE(listed(magicOverlayElement(frame)));
    for (int n = -1; n <= MaxDogNumber + 1; ++n)
        EXPECT_TRUE(listed(numberedDogElement(n)));
    for (DogPose pose : {DogPose::Front, DogPose::Left, DogPose::Right, DogPose::Back, DogPose::Idle1,
                         DogPose::Idle2, DogPose::Idle3, DogPose::ActiveIcon, DogPose::Dead})
        EXPECT_TRUE(listed(dogElement(pose)));
    for (const auto &id : {diamondIconElement(), recordMarkElement(), replayMarkElement(), recordBoxElement(),
                           appIconElement(), magicWallElement(), growingWallElement(true)})
        EXPECT_TRUE(listed(id));
}

TEST(ThemeNames, EditorPaletteHasAPictureForEveryTileLetter)
{
    struct Case {
        char letter;
        const char *id;
    };
    // Tile set 5 is used throughout, so set-dependent pictures end in _5, while the diamond, wall
    // and creatures carry no set number.
    const Case cases[] = {
        {'.', "empty"},           {';', "earth_5"},         {'R', "stone_5"},         {'D', "diamond"},
        {'X', "wall"},            {'W', "steel_5"},         {'T', "exit_5"},          {'M', "magic_wall"},
        {'K', "magic_stone"},     {'A', "amoeba_0"},        {'S', "slime_0"},         {'E', "growing_wall_h"},
        {'V', "growing_wall_v"},  {'L', "fly_0"},           {'F', "firefly_down"},    {'O', "firefly_left"},
        {'P', "firefly_up"},      {'Q', "firefly_right"},   {'U', "butterfly_down"},  {'Y', "butterfly_left"},
        {'Z', "butterfly_up"},    {'B', "butterfly_right"}, {'1', "dog_active_icon"}, {'2', "dog_2"},
        {'9', "dog_9"},           {' ', "unknown"},         {'\0', "unknown"},        {'G', "unknown"},
        {'d', "unknown"},
        // "H", how older caves wrote dog 1, and the editor's hidden dog 0 look like dog 1.
        {'H', "dog_active_icon"}, {'0', "dog_active_icon"},
    };
    // The letter is printed as a number because '\0' and ' ' would be invisible in a failure
    // message.
    for (const Case &c : cases)
        EXPECT_EQ(paletteElement(c.letter, 5), c.id) << "letter " << int(c.letter);
}

TEST(ThemeNames, SpriteSlotsFollowTheObjectCodes)
{
    struct Case {
        int slot, frame, tileSet;
        const char *id;
    };
    // Slot 9 depends on the frame: frame 0 gives steel_3 and frame 1 gives exit_3. Slots 12 and 13
    // give wall, and 17 and -1 fall back to empty.
    const Case cases[] = {
        {0, 0, 3, "empty"},         {1, 0, 3, "earth_3"},     {2, 0, 3, "stone_3"},    {3, 0, 3, "diamond"},
        {4, 2, 3, "dog_front"},     {5, 0, 3, "wall"},        {6, 2, 3, "firefly_2"},  {7, 3, 3, "butterfly_3"},
        {8, 0, 3, "steel_3"},       {9, 0, 3, "steel_3"},     {9, 1, 3, "exit_3"},     {10, 1, 3, "amoeba_1"},
        {11, 0, 3, "magic_stone"},  {12, 0, 3, "wall"},       {13, 0, 3, "wall"},      {14, 3, 3, "slime_3"},
        {15, 1, 3, "fly_1"},        {16, 13, 3, "explosion_13"}, {17, 0, 3, "empty"},  {-1, 0, 3, "empty"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spriteElement(c.slot, c.frame, c.tileSet), c.id) << "slot " << c.slot;
}

// A cave line can carry a tile set up to 190 and frames come from counters;
// neither may name a picture that does not exist.
TEST(ThemeNames, OutOfRangeNumbersWrapOrClamp)
{
    // Tile sets wrap with a period of 14: 14 gives 0, 190 gives 190 - 13*14 = 8, and both -1 and
    // 27 give 13.
    EXPECT_EQ(earthElement(13), "earth_13");
    EXPECT_EQ(earthElement(14), "earth_0");
    EXPECT_EQ(stoneElement(190), "stone_8");
    EXPECT_EQ(steelElement(-1), "steel_13");
    EXPECT_EQ(exitElement(27), "exit_13");
    // Cycles wrap too: the four-frame firefly and butterfly give frame 0 for 4 and frame 3 for -1.
    // The two-frame fly gives 1 for 3, and explosions give 0 for 16.
    EXPECT_EQ(fireflyElement(4), "firefly_0");
    EXPECT_EQ(butterflyElement(-1), "butterfly_3");
    EXPECT_EQ(flyElement(3), "fly_1");
    EXPECT_EQ(explosionElement(16), "explosion_0");
    // MagicOverlayWornOut names overlay 5, while 6 wraps to overlay 0.
    EXPECT_EQ(magicOverlayElement(MagicOverlayWornOut), "magic_overlay_5");
    EXPECT_EQ(magicOverlayElement(6), "magic_overlay_0");
    // Dog numbers clamp instead of wrapping: 0 shows as dog_1 and 10 as dog_9.
    EXPECT_EQ(numberedDogElement(0), "dog_1");
    EXPECT_EQ(numberedDogElement(10), "dog_9");
}

TEST(ThemeNames, DogPosesHaveTheirOwnPictures)
{
    std::set<std::string> ids;
    for (DogPose pose : {DogPose::Front, DogPose::Left, DogPose::Right, DogPose::Back, DogPose::Idle1,
                         DogPose::Idle2, DogPose::Idle3, DogPose::ActiveIcon, DogPose::Dead})
        ids.insert(dogElement(pose));
    for (int n = 1; n <= MaxDogNumber; ++n)
        ids.insert(numberedDogElement(n));
    // Nine poses plus one picture per numbered dog; any shared id would make the set smaller than
    // that.
    EXPECT_EQ(ids.size(), 9u + MaxDogNumber);
}
