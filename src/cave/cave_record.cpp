/*
 * Parses the built-in new cave line into a record, and computes the amoeba's cell limit.
 */
#include "cave/cave_record.h"

#include "cave/cave_line.h"

namespace zovuz {

CaveRecord newCaveRecord()
{
    return ParseCave(NewCaveLine());
}

int amoebaLimit(int width, int height)
{
    return (width * height * 5 + 21) / 22;
}

} // namespace zovuz
