/*
 * Encode spreads each byte over three capital letters using random choices from a ScrambleRandom.
 * Decode inverts this without knowing those choices, so the same text scrambles differently each
 * time but always decodes to the same bytes.
 */
#include "cave/kodovani.h"

namespace zovuz {

std::string Encode(std::string_view text, ScrambleRandom& rng)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char a : text) {
        // For example, a = 200 with k = 13 and t = 2 gives q = 15, r = 5 and s = 14, that is
        // "PFO". Decoding gives k = 10 + 14 / 4 = 13 and 13 * 15 + 5 = 200.
        const int k = 10 + rng.below(5);
        const int t = rng.below(3);
        out += static_cast<char>(65 + a / k);
        out += static_cast<char>(65 + a % k);
        out += static_cast<char>(65 + 4 * (k - 10) + t);
    }
    return out;
}

std::string Encode(std::string_view text)
{
    // Each thread gets its own engine, seeded once on first use there.
    thread_local SystemScrambleRandom rng;
    return Encode(text, rng);
}

std::string Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size() / 3 + 1);
    // Declared outside the loop, so values from the previous group carry into a short last group.
    int group[3] = {0, 0, 0}; // the previous group's values stand in for missing characters
    bool havePrevious = false;
    char previous = 0;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        for (std::size_t j = 0; j < 3 && i + j < text.size(); ++j)
            group[j] = static_cast<unsigned char>(text[i + j]) - 65;
        const int q = group[0], r = group[1], s = group[2];
        // Because t stays below 4, s / 4 recovers k exactly for any input Encode produced.
        const int k = 10 + s / 4;
        const int code = k * q + r;
        if (code >= 0 && code <= 255) {
            previous = static_cast<char>(code);
            havePrevious = true;
        }
        if (havePrevious)
            out += previous;
    }
    return out;
}

} // namespace zovuz
