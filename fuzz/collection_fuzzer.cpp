// Any file reads as a collection; what was read writes and reads back with the
// same name, author, description, caves and congratulation.
#include "cave/collection_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zovuz;
    const Collection c = parseCollection(std::string_view(reinterpret_cast<const char*>(data), size));
    if (c.caveCount < 0 || c.caveCount > MaxCaves)
        std::abort();
    const Collection back = parseCollection(serializeCollection(c));
    if (back.name != c.name || back.author != c.author || back.description != c.description ||
        back.congratulation != c.congratulation || back.caveCount != c.caveCount)
        std::abort();
    for (int n = 1; n <= c.caveCount; ++n)
        if (back.caves[n] != c.caves[n])
            std::abort();
    return 0;
}
