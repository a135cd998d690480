/*
 * Turns a key script into the keyboard of each tick: parse() checks every character with keyOf()
 * before it builds the object, selectTick() loads the key and action flag of character i, and
 * query() answers from those two fields alone.
 */
#include "rules/key_script.h"

namespace zovuz {

namespace {

// valid is false only for a character outside the script's list; "." is valid and gives key 0.
struct ScriptKey {
    int key = 0;
    bool action = false;
    bool valid = true;
};

ScriptKey keyOf(char c)
{
    switch (c) {
    case '.': return {0, false};
    case 'l': return {VirtualKey::Left, false};
    case 'u': return {VirtualKey::Up, false};
    case 'r': return {VirtualKey::Right, false};
    case 'd': return {VirtualKey::Down, false};
    case 'L': return {VirtualKey::Left, true};
    case 'U': return {VirtualKey::Up, true};
    case 'R': return {VirtualKey::Right, true};
    case 'D': return {VirtualKey::Down, true};
    case 't': return {VirtualKey::Tab, false};
    case 'T': return {VirtualKey::Tab, true};
    default:
        // The keypad codes are consecutive, so "3" gives 97 + 2 = 99.
        if (c >= '1' && c <= '9')
            return {VirtualKey::Numpad1 + (c - '1'), false};
        return {0, false, false};
    }
}

} // namespace

std::optional<ScriptedKeys> ScriptedKeys::parse(std::string_view script)
{
    for (char c : script)
        if (!keyOf(c).valid)
            return std::nullopt;
    return ScriptedKeys(std::string(script));
}

void ScriptedKeys::selectTick(std::size_t i)
{
    // Past the end of the script a tick has no key down.
    const ScriptKey k = i < m_script.size() ? keyOf(m_script[i]) : ScriptKey{};
    m_key = k.key;
    m_action = k.action;
}

bool ScriptedKeys::query(int virtualKey)
{
    if (virtualKey == VirtualKey::Shift)
        return m_action;
    // Key 0 never counts as down, so "." answers false to every query but Shift.
    return virtualKey != 0 && virtualKey == m_key;
}

} // namespace zovuz
