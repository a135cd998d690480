// Numeric text boxes: the number at the start of a text, and clamping it.
#include "editor_common/number_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace zovuz;

// Each case goes through both readers. leadingNumber gives no value where no number leads, and
// readLeadingNumber gives 0 there, so "abc", "", "-", "." and "- 4" all read 0. Reading stops at
// the first character that cannot continue the number: "1.2.3" reads 1.2, "1e2" reads 1 and "0x10"
// reads 0.
TEST(NumberBox, ReadsTheNumberAtTheStartOfTheText)
{
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"45", 45},     {"  12abc", 12}, {"\t3", 3},    {"-4", -4},    {"+8", 8},        {"7.6", 7.6},
        {"1.2.3", 1.2}, {".5", 0.5},     {"-.5", -0.5}, {"5.", 5},     {"abc", std::nullopt}, {"", std::nullopt},
        {"-", std::nullopt}, {".", std::nullopt}, {"- 4", std::nullopt}, {"1e2", 1}, {"0x10", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> n = leadingNumber(c.text);
        ASSERT_EQ(n.has_value(), c.number.has_value());
        if (n) {
            EXPECT_DOUBLE_EQ(*n, *c.number);
        }
        EXPECT_DOUBLE_EQ(readLeadingNumber(c.text), c.number.value_or(0));
    }
}

// Four hundred nines lie beyond the largest double, about 1.8e308. Whatever the reader returns,
// and its negation, must still land on the clamp bounds: 999 above and 10 below.
TEST(NumberBox, ALongRunOfDigitsIsClampedNotOverflowed)
{
    const std::string digits(400, '9');
    EXPECT_EQ(roundClamped(readLeadingNumber(digits), 0, 999), 999);
    EXPECT_EQ(roundClamped(-readLeadingNumber(digits), 10, 999), 10);
}
