/*
 * Counts cells holding a letter inside the cave's width and height, and builds the statistics
 * report from those counts. Each row counts the letter its palette entry holds now, so the firefly
 * row, for example, counts only the currently chosen facing's letter. Rows marked share also get
 * their percentage of the cave's area.
 */
#include "cave_editor/cave_statistics.h"

#include "cave_editor/editor_texts.h"
#include "editor_common/number_box.h"

namespace zovuz {

namespace {

struct Row {
    int entry;
    bool share;
};

// The dog, the exit and the fly are not reported.
constexpr Row Rows[] = {
    {Entry::Empty, true},      {Entry::Earth, true},      {Entry::Diamond, true},     {Entry::Stone, true},
    {Entry::Wall, false},      {Entry::SteelWall, false}, {Entry::Firefly, false},    {Entry::Butterfly, false},
    {Entry::Amoeba, true},     {Entry::Slime, false},     {Entry::MagicStone, true},  {Entry::MagicWall, false},
    {Entry::GrowingWall, false},
};

// 100 * count / area with two decimals ("02,00"), rounded half up in whole hundredths.
std::string share(int count, int area)
{
    // An empty area shows a zero share instead of dividing by zero.
    if (area <= 0)
        return "00,00";
    // This is 10000 * count / area rounded half up: count 5 in a 19 x 11 cave gives 100209 / 418 =
    // 239, shown "02,39".
    const long hundredths = (20000L * count + area) / (2L * area);
    return withDigits(int(hundredths / 100), 2) + "," + withDigits(int(hundredths % 100), 2);
}

} // namespace

int NuOfOb(const CaveRecord& cave, char letter)
{
    int count = 0;
    for (int y = 0; y < cave.Height; ++y)
        for (int x = 0; x < cave.Width; ++x)
            count += cave.cell(x, y) == letter;
    return count;
}

std::string statisticsText(const CaveRecord& cave, const std::array<char, PaletteSize>& letters)
{
    const int area = cave.Width * cave.Height;
    // Four digits once the area reaches 1000, e.g. 80 x 50 = 4000, so every possible count fits
    // the column.
    const int digits = area >= 1000 ? 4 : 3;
    std::string text = EditorText::StatisticsHeading;
    for (const Row& row : Rows) {
        const int count = NuOfOb(cave, letters[row.entry]);
        text += "   " + withDigits(count, digits) + "× " + std::string(fixedTooltip(row.entry));
        if (row.share)
            text += " (" + share(count, area) + "%)";
        text += "\r\n";
    }
    return text;
}

} // namespace zovuz
