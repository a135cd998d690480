#pragma once
// Which keys stand for the game's inputs. The game itself reads the Windows virtual-key codes of its own keys
// (arrows, Shift/Ctrl/Space, Tab, P, K); the player may let any other keys stand for them. A key is an opaque
// number here (the windows use Qt's key code, with the keypad's digits and operators told apart from the main
// keyboard's); its name comes from whoever shows it. Plain C++.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovuz {

enum class GameInput { Left, Up, Right, Down, Act, NextDog, Pause, Comment };
inline constexpr int GameInputCount = 8;
inline constexpr std::array<GameInput, GameInputCount> AllGameInputs{
    GameInput::Left, GameInput::Up,      GameInput::Right, GameInput::Down,
    GameInput::Act,  GameInput::NextDog, GameInput::Pause, GameInput::Comment};

// The Czech name of an input (UTF-8), as the key settings list it.
std::string_view inputName(GameInput input);
// The name the settings file keeps an input under.
std::string_view inputSettingsName(GameInput input);
// The virtual-key codes the game reads for an input; the first is the one any other key stands for.
const std::vector<int>& inputVirtualKeys(GameInput input);

// Why a key cannot stand for an input.
struct KeyConflict {
    enum class Kind { TakenBy, Reserved, NoKey } kind;
    GameInput other = GameInput::Left; // for TakenBy: the input the key already stands for
};
// The Czech message for a refused key (UTF-8); `keyName` is the key as the player sees it.
std::string conflictMessage(const KeyConflict& conflict, std::string_view keyName);

class KeyBindings {
public:
    using Keys = std::vector<int>;
    using Table = std::array<Keys, GameInputCount>;

    // `defaults` are the game's own keys; `reserved` keys do something else in the game window (the map, the
    // zoom, the window menu, the choice of a dog) and can stand for no input.
    KeyBindings(Table defaults, std::vector<int> reserved);

    const Keys& keys(GameInput input) const { return m_table[index(input)]; }
    const Table& table() const { return m_table; }
    bool isDefault() const { return m_table == m_defaults; }

    // The input a key stands for now.
    std::optional<GameInput> inputOf(int key) const;
    // Whether the key is one of the game's own keys (its default for any input).
    bool isDefaultKey(int key) const;

    // Why `key` could not be added to `input`, or nothing when it can. A key already standing for the same
    // input is no conflict.
    std::optional<KeyConflict> checkKey(GameInput input, int key) const;
    // `input` is now stood for by `key` alone / by `key` as well. Refused (and nothing changes) on a conflict.
    std::optional<KeyConflict> replace(GameInput input, int key);
    std::optional<KeyConflict> add(GameInput input, int key);
    // "Výchozí".
    void restoreDefaults() { m_table = m_defaults; }
    // A whole table at once, as read from the settings: refused when an input has no key, a key is reserved, or
    // two inputs share a key.
    std::optional<KeyConflict> setTable(const Table& table);

private:
    static std::size_t index(GameInput input) { return static_cast<std::size_t>(input); }

    Table m_defaults;
    std::vector<int> m_reserved;
    Table m_table;
};

} // namespace zovuz
