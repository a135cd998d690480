/*
 * Reads one recorded tick line from the front: takeDraw() and takeInput() consume value characters
 * through takeChar(), which sets the ran-out flag once the line is exhausted, and takeComment()
 * takes whatever is left. reset() starts each tick afresh.
 */
#include "rules/replay_line.h"

#include <algorithm>
#include <cmath>

#include "rules/recording_format.h"

namespace zovuz {

void ReplayLine::reset(std::string line)
{
    m_line = std::move(line);
    m_pos = 0;
    m_ranOut = false;
}

bool ReplayLine::takeChar(int& value)
{
    if (m_ranOut || m_pos >= m_line.size()) {
        m_ranOut = true;
        return false;
    }
    // The unsigned char cast keeps bytes above 127 as large values instead of negative ones.
    value = static_cast<unsigned char>(m_line[m_pos++]) - ValueCharBase;
    return true;
}

int ReplayLine::takeDraw(double outcomes)
{
    const int highest = outcomes < 1.0 ? 1 : static_cast<int>(std::floor(outcomes));
    int r = 0;
    if (!takeChar(r))
        return 1;
    if (r == LongDrawMark - ValueCharBase) {
        int high = 0;
        int low = 0;
        if (!takeChar(high) || !takeChar(low))
            return 1;
        // "!BC" decodes as 1 * 191 + 2 = 193.
        r = high * 191 + low;
    }
    // A damaged value is pulled into range: a recorded 9 with 6 outcomes gives 6.
    return std::clamp(r, 1, highest);
}

ReplayLine::Input ReplayLine::takeInput()
{
    // Characters that are missing read as no key and no switch.
    Input input;
    if (!takeChar(input.direction))
        input.direction = 0;
    if (!takeChar(input.action))
        input.action = 0;
    if (!takeChar(input.dog))
        input.dog = 0;
    return input;
}

std::string ReplayLine::takeComment()
{
    std::string rest = m_pos < m_line.size() ? m_line.substr(m_pos) : std::string();
    // Moving to the end makes any later takeChar() run out.
    m_pos = m_line.size();
    if (!rest.empty())
        rest.pop_back(); // the separator
    return rest;
}

} // namespace zovuz
