// Any file reads as a collection. What was read writes and reads back with the
// same name, author, description and congratulation, and from then on writing
// and reading change nothing (a file of fewer than four lines can gain a cave
// when its congratulation, now written after the header, ends like an entry).
#include "cave/collection_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool sameCaves(const zovuz::Collection& a, const zovuz::Collection& b)
{
    if (a.caveCount != b.caveCount)
        return false;
    for (int n = 1; n <= a.caveCount; ++n)
        if (a.caves[n] != b.caves[n] || a.startMarks[n] != b.startMarks[n])
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zovuz;
    const Collection read = parseCollection(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.caveCount < 0 || read.caveCount > MaxCaves)
        std::abort();
    const Collection once = parseCollection(serializeCollection(read));
    if (once.name != read.name || once.author != read.author || once.description != read.description ||
        once.congratulation != read.congratulation)
        std::abort();
    const Collection twice = parseCollection(serializeCollection(once));
    if (!sameCaves(once, twice) || twice.points != once.points)
        std::abort();
    return 0;
}
