/*
 * Tests KeyBindings, which holds a set of keys for each game input plus reserved keys that no
 * input may take. Each change is refused with a KeyConflict, and a refusal leaves the table as it
 * was. InputRouter turns key and gamepad events into the game's own key codes, using the bindings
 * it was given. Its presses always pass through, but a code is released only when its last source
 * lets go, and a release uses the code recorded at the press.
 */
#include "player/input_router.h"
#include "player/key_bindings.h"

#include <gtest/gtest.h>

#include "rules/key_state.h"

using namespace zovuz;

namespace {

// Keys by made-up numbers: the game's own keys, a few others and the reserved ones.
enum Key : int {
    // The blocks starting at 1001, 2001 and 3001 keep the three groups apart; each name within a
    // block follows the one before it.
    ArrowLeft = 1001, ArrowUp, ArrowRight, ArrowDown, ShiftKey, CtrlKey, SpaceKey, TabKey, PKey, KKey,
    AKey = 2001, DKey, WKey, SKey, JKey,
    Escape = 3001, Keypad5,
};

// The table is in input order: Left, Up, Right, Down, Act (Shift, Ctrl, Space), NextDog (Tab),
// Pause (P), Comment (K). The second argument lists the reserved keys.
KeyBindings bindings()
{
    return KeyBindings({{{ArrowLeft}, {ArrowUp}, {ArrowRight}, {ArrowDown}, {ShiftKey, CtrlKey, SpaceKey}, {TabKey},
                         {PKey}, {KKey}}},
                       {Escape, Keypad5});
}

// Each case is tried with both add and replace on a copy. A key owned by another input gives
// TakenBy naming that input, a reserved key gives Reserved, and key 0 gives NoKey. Giving Act its
// own Ctrl again is no conflict.
TEST(KeyBindings, ConflictsAreRefusedAndChangeNothing)
{
    KeyBindings keys = bindings();
    const struct {
        GameInput input;
        int key;
        std::optional<KeyConflict::Kind> refused;
        GameInput owner;
    } cases[] = {
        {GameInput::Left, ArrowUp, KeyConflict::Kind::TakenBy, GameInput::Up},
        {GameInput::Pause, SpaceKey, KeyConflict::Kind::TakenBy, GameInput::Act},
        {GameInput::Left, Escape, KeyConflict::Kind::Reserved, GameInput::Left},
        {GameInput::NextDog, Keypad5, KeyConflict::Kind::Reserved, GameInput::Left},
        {GameInput::Comment, 0, KeyConflict::Kind::NoKey, GameInput::Left},
        {GameInput::Act, CtrlKey, std::nullopt, GameInput::Left}, // its own key again
        {GameInput::Left, AKey, std::nullopt, GameInput::Left},
    };
    for (const auto& c : cases) {
        for (bool replace : {false, true}) {
            KeyBindings trial = keys;
            const std::optional<KeyConflict> conflict = replace ? trial.replace(c.input, c.key) : trial.add(c.input, c.key);
            ASSERT_EQ(conflict.has_value(), c.refused.has_value()) << c.key;
            if (conflict) {
                EXPECT_EQ(conflict->kind, *c.refused);
                if (conflict->kind == KeyConflict::Kind::TakenBy) {
                    EXPECT_EQ(conflict->other, c.owner);
                }
                // A refusal must leave the copy exactly as the original table.
                EXPECT_EQ(trial.table(), keys.table()) << "a refused key changes nothing";
            }
        }
    }
}

// Replacing Act's keys with J frees Shift, Ctrl and Space, and add appends Space after NextDog's
// Tab. Shift now maps to no input but is still one of the default keys. restoreDefaults gives
// Space back to Act.
TEST(KeyBindings, ReplaceAddAndDefaults)
{
    KeyBindings keys = bindings();
    EXPECT_TRUE(keys.isDefault());
    EXPECT_FALSE(keys.replace(GameInput::Act, JKey));
    EXPECT_EQ(keys.keys(GameInput::Act), KeyBindings::Keys{JKey});
    // The freed keys may now stand for something else.
    EXPECT_FALSE(keys.add(GameInput::NextDog, SpaceKey));
    EXPECT_EQ(keys.keys(GameInput::NextDog), (KeyBindings::Keys{TabKey, SpaceKey}));
    EXPECT_EQ(keys.inputOf(SpaceKey), GameInput::NextDog);
    EXPECT_FALSE(keys.inputOf(ShiftKey));
    EXPECT_TRUE(keys.isDefaultKey(ShiftKey));
    EXPECT_FALSE(keys.isDefaultKey(JKey));
    EXPECT_FALSE(keys.isDefault());
    keys.restoreDefaults();
    EXPECT_TRUE(keys.isDefault());
    EXPECT_EQ(keys.inputOf(SpaceKey), GameInput::Act);
}

// setTable checks the whole table against the same rules as single keys. Rows 0 to 3 are the
// directions, 5 is NextDog, 6 is Pause and 7 is Comment. Each refused table leaves the last
// accepted table, wasd, in place.
TEST(KeyBindings, WholeTablesAreCheckedLikeSingleKeys)
{
    KeyBindings keys = bindings();
    KeyBindings::Table wasd = keys.table();
    wasd[0] = {AKey};
    wasd[1] = {WKey};
    wasd[2] = {DKey};
    wasd[3] = {SKey};
    EXPECT_FALSE(keys.setTable(wasd));
    EXPECT_EQ(keys.table(), wasd);

    KeyBindings::Table shared = wasd;
    shared[6] = {AKey}; // pause on the key of Left
    EXPECT_EQ(keys.setTable(shared)->kind, KeyConflict::Kind::TakenBy);
    KeyBindings::Table empty = wasd;
    empty[7] = {};
    EXPECT_EQ(keys.setTable(empty)->kind, KeyConflict::Kind::NoKey);
    KeyBindings::Table reserved = wasd;
    reserved[5] = {Escape};
    EXPECT_EQ(keys.setTable(reserved)->kind, KeyConflict::Kind::Reserved);
    EXPECT_EQ(keys.table(), wasd) << "a refused table changes nothing";
}

TEST(KeyBindings, ConflictMessagesNameTheKeyAndTheOtherInput)
{
    // The message takes the key name from the caller and names the other input in Czech. The
    // Reserved message is checked only for containing the key's name.
    EXPECT_EQ(conflictMessage({KeyConflict::Kind::TakenBy, GameInput::Pause}, "Q"),
              "Klávesa Q už patří k povelu \"Pauza\". Jedna klávesa může patřit jen k jednomu povelu.");
    EXPECT_NE(conflictMessage({KeyConflict::Kind::Reserved}, "Esc").find("Esc"), std::string::npos);
}

// The game's own keys reach the game as the codes they always had.
TEST(InputRouter, OwnKeysKeepTheirCodes)
{
    KeyBindings keys = bindings();
    InputRouter router(keys);
    const struct {
        int key;
        int own;
    } cases[] = {
        {ArrowLeft, VirtualKey::Left}, {ArrowUp, VirtualKey::Up},      {ArrowRight, VirtualKey::Right},
        {ArrowDown, VirtualKey::Down}, {ShiftKey, VirtualKey::Shift},  {CtrlKey, VirtualKey::Ctrl},
        {SpaceKey, VirtualKey::Space}, {TabKey, VirtualKey::Tab},      {PKey, VirtualKey::P},
        {KKey, VirtualKey::K},         {Keypad5, VirtualKey::Numpad1 + 4}, {AKey, 'A'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(router.key(c.key, c.own, true), (RoutedKey{c.own, true})) << c.key;
        EXPECT_EQ(router.key(c.key, c.own, false), (RoutedKey{c.own, false})) << c.key;
    }
    // A key without a code of its own, and the release of a key never pressed, reach nothing.
    EXPECT_FALSE(router.key(Escape, 0, true));
    EXPECT_FALSE(router.key(JKey, 'J', false));
}

// After rebinding, A yields Left's code and J yields Shift, which is Act's code. Ctrl, which is
// bound to Act, already carries that code.
TEST(InputRouter, OtherKeysStandForTheirInputsAndFreedKeysAreHeldBack)
{
    KeyBindings keys = bindings();
    ASSERT_FALSE(keys.replace(GameInput::Left, AKey));
    ASSERT_FALSE(keys.replace(GameInput::Act, JKey));
    ASSERT_FALSE(keys.add(GameInput::Act, CtrlKey));
    InputRouter router(keys);
    EXPECT_EQ(router.key(AKey, 'A', true), (RoutedKey{VirtualKey::Left, true}));
    EXPECT_EQ(router.key(JKey, 'J', true), (RoutedKey{VirtualKey::Shift, true}));
    // Ctrl still acts in place with its own code.
    EXPECT_EQ(router.key(CtrlKey, VirtualKey::Ctrl, true), (RoutedKey{VirtualKey::Ctrl, true}));
    // The arrow and Shift stand for nothing now.
    EXPECT_FALSE(router.key(ArrowLeft, VirtualKey::Left, true));
    // Shift is no longer bound to anything, so both its press and its release are held back.
    EXPECT_FALSE(router.key(ShiftKey, VirtualKey::Shift, true));
    EXPECT_FALSE(router.key(ShiftKey, VirtualKey::Shift, false));
    EXPECT_EQ(router.key(AKey, 'A', false), (RoutedKey{VirtualKey::Left, false}));
}

// Three sources press Left one after another, and each press is passed on. The first two releases
// give nothing; only the last one releases the code. Gamepads are told apart by the number passed
// to gamepad().
TEST(InputRouter, ACodeHeldByTwoSourcesIsReleasedWithTheLast)
{
    KeyBindings keys = bindings();
    ASSERT_FALSE(keys.add(GameInput::Left, AKey));
    InputRouter router(keys);
    EXPECT_EQ(router.key(ArrowLeft, VirtualKey::Left, true), (RoutedKey{VirtualKey::Left, true}));
    EXPECT_EQ(router.gamepad(7, GameInput::Left, true), (RoutedKey{VirtualKey::Left, true}));
    EXPECT_EQ(router.key(AKey, 'A', true), (RoutedKey{VirtualKey::Left, true}));
    EXPECT_FALSE(router.key(ArrowLeft, VirtualKey::Left, false));
    EXPECT_FALSE(router.gamepad(7, GameInput::Left, false));
    EXPECT_EQ(router.key(AKey, 'A', false), (RoutedKey{VirtualKey::Left, false}));

    // A gamepad's act is Shift, and the keyboard's Shift does not let go of it.
    EXPECT_EQ(router.gamepad(1, GameInput::Act, true), (RoutedKey{VirtualKey::Shift, true}));
    // The keyboard's Shift press is passed on even though the gamepad already holds Shift. Its
    // release is held back because the gamepad still holds the code.
    EXPECT_EQ(router.key(ShiftKey, VirtualKey::Shift, true), (RoutedKey{VirtualKey::Shift, true}));
    EXPECT_FALSE(router.key(ShiftKey, VirtualKey::Shift, false));
    EXPECT_EQ(router.gamepad(1, GameInput::Act, false), (RoutedKey{VirtualKey::Shift, false}));
}

// The arrow is released as Left even though Left has been moved to A, because the router remembers
// the code it sent with the press.
TEST(InputRouter, KeysChangedWhileHeldAreReleasedAsTheyWerePressed)
{
    KeyBindings keys = bindings();
    InputRouter router(keys);
    EXPECT_EQ(router.key(ArrowLeft, VirtualKey::Left, true), (RoutedKey{VirtualKey::Left, true}));
    ASSERT_FALSE(keys.replace(GameInput::Left, AKey));
    EXPECT_EQ(router.key(ArrowLeft, VirtualKey::Left, false), (RoutedKey{VirtualKey::Left, false}));
}

// Left, held by both the arrow and gamepad 3, is listed only once. After releaseAll every source
// is forgotten: a second call returns nothing, and the arrow's later release is dropped.
TEST(InputRouter, ReleaseAllForgetsEverySourceOnce)
{
    KeyBindings keys = bindings();
    InputRouter router(keys);
    router.key(ArrowLeft, VirtualKey::Left, true);
    router.gamepad(3, GameInput::Left, true);
    router.gamepad(4, GameInput::Act, true);
    EXPECT_EQ(router.releaseAll(), (std::vector<int>{VirtualKey::Shift, VirtualKey::Left}));
    EXPECT_TRUE(router.releaseAll().empty());
    EXPECT_FALSE(router.key(ArrowLeft, VirtualKey::Left, false));
}

} // namespace
