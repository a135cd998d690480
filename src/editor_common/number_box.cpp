/*
 * The number boxes' reading and writing of numbers, done by hand so that it stops quietly at the
 * first character that isn't part of a number.
 */
#include "editor_common/number_box.h"

#include <algorithm>
#include <cmath>

namespace zovuz {

std::optional<double> leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1 : 1;
        ++i;
    }
    double value = 0;
    double scale = 0; // 0 before the decimal point, then the weight of the next digit
    bool digits = false;
    // Worked example: "  -3.25x" skips the blanks, takes sign -1, reads 3, then 2 at weight 0.1
    // and 5 at 0.01, and stops at 'x', giving -3.25. A second '.' also stops the reading, because
    // scale is no longer 0.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += scale * (c - '0');
                scale /= 10;
            }
        } else if (c == '.' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    // A lone sign or "." reads no digit, so "-" and "." give nullopt rather than 0.
    if (!digits)
        return std::nullopt;
    return sign * value;
}

double readLeadingNumber(std::string_view text)
{
    return leadingNumber(text).value_or(0);
}

int roundClamped(double value, int low, int high)
{
    // clamping first keeps lround within range for any typed length of digits
    const double clamped = std::clamp(value, double(low), double(high));
    // Example: 2.5 rounds to 3 and -2.5 to -3; 99999999999 typed into a box of [0, 999] becomes
    // 999.
    return std::clamp(int(std::lround(clamped)), low, high);
}

std::string withDigits(int value, int digits)
{
    std::string text = std::to_string(value < 0 ? -value : value);
    if (int(text.size()) < digits)
        text.insert(0, digits - text.size(), '0');
    // The sign goes before the padding, so withDigits(-7, 3) gives "-007".
    return value < 0 ? "-" + text : text;
}

} // namespace zovuz
