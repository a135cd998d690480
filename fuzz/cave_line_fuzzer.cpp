// Any line parses within the grid, and what is parsed writes and reads back unchanged.
#include "cave/cave_line.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    for (const bool withSlime : {true, false}) {
        const zovuz::CaveRecord cave = zovuz::ParseCave(line, withSlime);
        if (cave.Width > zovuz::MaxLineWidth || cave.Height > zovuz::MaxLineHeight)
            std::abort();
        if (zovuz::ParseCave(zovuz::CaveToLine(cave, withSlime), withSlime) != cave)
            std::abort();
    }
    return 0;
}
