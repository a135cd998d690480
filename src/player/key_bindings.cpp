/*
 * Keeps the names and game codes of each input, the messages for a refused key, and the
 * KeyBindings table. checkKey is the one rule for a key: it must not be 0, must not be reserved,
 * and must not belong to another input. replace and add change the table only after that check
 * passes. setTable replays a whole table through add on a trial object and commits it only if
 * every key passes, so the table never holds a half-checked state.
 */
#include "player/key_bindings.h"

#include <algorithm>

#include "rules/key_state.h"

namespace zovuz {

namespace {

// A linear search, because the key lists are short.
bool holds(const std::vector<int>& keys, int key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

std::string_view inputName(GameInput input)
{
    switch (input) {
    case GameInput::Left: return "Doleva";
    case GameInput::Up: return "Nahoru";
    case GameInput::Right: return "Doprava";
    case GameInput::Down: return "Dolů";
    case GameInput::Act: return "Sáhnout bez kroku";
    case GameInput::NextDog: return "Další pes";
    case GameInput::Pause: return "Pauza";
    case GameInput::Comment: return "Komentář do záznamu";
    }
    return {};
}

std::string_view inputSettingsName(GameInput input)
{
    switch (input) {
    case GameInput::Left: return "left";
    case GameInput::Up: return "up";
    case GameInput::Right: return "right";
    case GameInput::Down: return "down";
    case GameInput::Act: return "act";
    case GameInput::NextDog: return "next_dog";
    case GameInput::Pause: return "pause";
    case GameInput::Comment: return "comment";
    }
    return {};
}

// The rows must follow the GameInput enum order, since the input's value indexes them. Act has
// three codes, and its first one, Shift, is the code other keys stand for.
const std::vector<int>& inputVirtualKeys(GameInput input)
{
    static const std::array<std::vector<int>, GameInputCount> Codes{{
        {VirtualKey::Left},
        {VirtualKey::Up},
        {VirtualKey::Right},
        {VirtualKey::Down},
        {VirtualKey::Shift, VirtualKey::Ctrl, VirtualKey::Space},
        {VirtualKey::Tab},
        {VirtualKey::P},
        {VirtualKey::K},
    }};
    // There is no range check, so input must be a valid enum value.
    return Codes[static_cast<std::size_t>(input)];
}

std::string conflictMessage(const KeyConflict& conflict, std::string_view keyName)
{
    const std::string key(keyName);
    switch (conflict.kind) {
    case KeyConflict::Kind::TakenBy:
        return "Klávesa " + key + " už patří k povelu \"" + std::string(inputName(conflict.other))
            + "\". Jedna klávesa může patřit jen k jednomu povelu.";
    case KeyConflict::Kind::Reserved:
        return "Klávesa " + key + " má ve hře jiný úkol (mapa, zvětšení, nabídka okna nebo volba psa), "
               "nelze ji použít.";
    case KeyConflict::Kind::NoKey:
        return "Každý povel musí mít aspoň jednu klávesu.";
    }
    return {};
}

// m_table is copied from m_defaults after that member has been moved in. This relies on m_defaults
// being declared before m_table.
KeyBindings::KeyBindings(Table defaults, std::vector<int> reserved)
    : m_defaults(std::move(defaults)), m_reserved(std::move(reserved)), m_table(m_defaults)
{
}

std::optional<GameInput> KeyBindings::inputOf(int key) const
{
    // Returns the first input, in AllGameInputs order, that holds the key. Because checkKey keeps
    // each key with at most one input, that input is the only one.
    for (GameInput input : AllGameInputs)
        if (holds(keys(input), key))
            return input;
    return std::nullopt;
}

bool KeyBindings::isDefaultKey(int key) const
{
    // Checks the defaults, not the current table, so a game key that was rebound away still counts
    // as a default key.
    return std::any_of(m_defaults.begin(), m_defaults.end(), [key](const Keys& keys) { return holds(keys, key); });
}

std::optional<KeyConflict> KeyBindings::checkKey(GameInput input, int key) const
{
    // The checks run in order: 0 first, then the reserved list, then ownership, so a reserved key
    // reports Reserved even if it is also bound to an input.
    if (key == 0)
        return KeyConflict{KeyConflict::Kind::NoKey};
    if (holds(m_reserved, key))
        return KeyConflict{KeyConflict::Kind::Reserved};
    const std::optional<GameInput> owner = inputOf(key);
    if (owner && *owner != input)
        return KeyConflict{KeyConflict::Kind::TakenBy, *owner};
    return std::nullopt;
}

std::optional<KeyConflict> KeyBindings::replace(GameInput input, int key)
{
    if (auto conflict = checkKey(input, key))
        return conflict;
    // Drops every other key of the input.
    m_table[index(input)] = {key};
    return std::nullopt;
}

std::optional<KeyConflict> KeyBindings::add(GameInput input, int key)
{
    if (auto conflict = checkKey(input, key))
        return conflict;
    Keys& keys = m_table[index(input)];
    // Adding a key the input already holds changes nothing and is no conflict.
    if (!holds(keys, key))
        keys.push_back(key);
    return std::nullopt;
}

std::optional<KeyConflict> KeyBindings::setTable(const Table& table)
{
    KeyBindings trial(m_defaults, m_reserved);
    // The trial starts empty, so the new table's keys are checked only against each other and not
    // against the current bindings.
    trial.m_table = {};
    for (GameInput input : AllGameInputs) {
        const Keys& keys = table[index(input)];
        if (keys.empty())
            return KeyConflict{KeyConflict::Kind::NoKey};
        for (int key : keys)
            if (auto conflict = trial.add(input, key))
                return conflict;
    }
    // Committed only once every input has passed.
    m_table = trial.m_table;
    return std::nullopt;
}

} // namespace zovuz
