#pragma once
// A command-line argument read as a number: the whole text must be the number, with nothing before or after it.

#include <charconv>
#include <string>
#include <system_error>

namespace zovuz::tool {

template <typename Number>
bool parseNumber(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace zovuz::tool
