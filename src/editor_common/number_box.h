#pragma once
// Numeric text boxes read the number at the start of their text, clamp it and
// rewrite it with a fixed digit pattern when they lose the focus; they never
// show an error.

#include <optional>
#include <string>
#include <string_view>

namespace zovuz {

// The number at the start of `text`: leading blanks are skipped, then an
// optional sign, digits and at most one decimal point are read up to the first
// other character. nullopt when the text starts with no number.
std::optional<double> leadingNumber(std::string_view text);

// The same, reading a text without a number as 0.
double readLeadingNumber(std::string_view text);

// Rounds to the nearest whole number (halves away from zero) within [low, high].
int roundClamped(double value, int low, int high);

// `value` written with at least `digits` digits, zeros in front ("007").
std::string withDigits(int value, int digits);

} // namespace zovuz
