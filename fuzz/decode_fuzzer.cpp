// Decode takes any text; Encode then Decode gives the text back.
#include "cave/kodovani.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string decoded = zovuz::Decode(input);
    if (decoded.size() > (size + 2) / 3)
        std::abort();
    if (zovuz::Decode(zovuz::Encode(input)) != input)
        std::abort();
    return 0;
}
