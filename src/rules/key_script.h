#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/key_state.h"

namespace zovuz {

// Keys played from a script, one character per tick: "." no key, "l" "u" "r" "d" an arrow, "L" "U" "R" "D" the
// arrow with the action key (Shift) held, "t" Tab, "T" Tab with the action key, "1" to "9" the keypad digit.
// During tick i the keys of character i are down; nothing else is ever pressed.
class ScriptedKeys final : public KeyState {
public:
    // nullopt when the script holds a character outside the list above.
    static std::optional<ScriptedKeys> parse(std::string_view script);

    std::size_t length() const { return m_script.size(); }
    // Makes character i the keys that are down now.
    void selectTick(std::size_t i);
    bool query(int virtualKey) override;

private:
    explicit ScriptedKeys(std::string script) : m_script(std::move(script)) {}

    std::string m_script;
    int m_key = 0;       // the arrow, Tab or keypad key that is down, or 0
    bool m_action = false;
};

} // namespace zovuz
