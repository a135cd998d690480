#pragma once

#include <string>
#include <string_view>

namespace zovuz {

// A recording holds one line per tick: the draws of the rules, three input characters, the draws of the dog's
// step, an optional scrambled comment and a blank. A value v is the character 65 + v. A draw above 190 does not
// fit one byte; it is written as "!" followed by r div 191 and r mod 191 (no other character of a recording is "!").
inline constexpr int ValueCharBase = 65;
inline constexpr int MaxValueChar = 190;
inline constexpr char LongDrawMark = '!';
inline constexpr std::string_view LineEndText = "\r\n";

inline void AppendValueChar(std::string& buffer, int value)
{
    buffer.push_back(static_cast<char>(ValueCharBase + value));
}

inline void AppendDraw(std::string& buffer, int r)
{
    if (r > MaxValueChar) {
        buffer.push_back(LongDrawMark);
        AppendValueChar(buffer, r / 191);
        AppendValueChar(buffer, r % 191);
    } else {
        AppendValueChar(buffer, r);
    }
}

} // namespace zovuz
