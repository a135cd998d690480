// Any file reads as a collection. What was read writes and reads back with the
// same name, author, description and congratulation, and from then on writing
// and reading change nothing. A congratulation that ends like an entry reads
// back as that entry's cave, and the collection then congratulates as a new
// one does (a file of fewer than four lines can gain a cave so, its last line
// now written after the header).
#include "cave/cave_line.h"
#include "cave/collection_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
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
    const std::string congratulation = caveNumberOfEntry(read.congratulation) >= 1
                                           ? std::string(DefaultCongratulation)
                                           : read.congratulation;
    if (once.name != read.name || once.author != read.author || once.description != read.description ||
        once.congratulation != congratulation)
        std::abort();
    const Collection twice = parseCollection(serializeCollection(once));
    if (!sameCaves(once, twice) || twice.points != once.points)
        std::abort();
    return 0;
}
