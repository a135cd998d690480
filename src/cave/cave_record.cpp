#include "cave/cave_record.h"

#include "cave/cave_line.h"

#include <string_view>

namespace zovuz {

bool isTileLetter(char c)
{
    static constexpr std::string_view letters = ".;RDXWTMKASEVLFOPQUYZBH123456789";
    return c != '\0' && letters.find(c) != std::string_view::npos;
}

CaveRecord newCaveRecord()
{
    return ParseCave(NewCaveLine());
}

int amoebaLimit(int width, int height)
{
    return (width * height * 5 + 21) / 22;
}

} // namespace zovuz
