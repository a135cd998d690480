/*
 * Maps Qt key events to Windows virtual-key codes and keeps two bit sets per code: down now, and
 * pressed since the last query. take() feeds presses and releases from events, query() reads a key
 * and clears its pressed bit, and releaseAll or forgetAll clear the sets when the keyboard goes
 * elsewhere.
 */
#include "game/qt_key_state.h"

#include <QKeyEvent>

namespace zovuz {

namespace {

// Keys off the keypad, and keypad keys with Num Lock off (which arrive as arrows, Home, End, ... exactly like
// the keys of the cursor block, as on any desktop).
int virtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    // F-keys run on from 112, so F5 gives 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VirtualKey::Tab;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return VirtualKey::Shift;
    case Qt::Key_Control: return VirtualKey::Ctrl;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return VirtualKey::Space;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return VirtualKey::Left;
    case Qt::Key_Up: return VirtualKey::Up;
    case Qt::Key_Right: return VirtualKey::Right;
    case Qt::Key_Down: return VirtualKey::Down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // 0 means the game has no code for this key; take() then returns false and leaves the event
    // alone.
    default: return 0;
    }
}

// Keypad keys with Num Lock on: the digits and operators of the keypad have codes of their own.
int keypadVirtualKeyOf(int key)
{
    // Keypad digits start at 96, so keypad 5 gives 101; other keys fall through to the plain
    // mapping.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return virtualKeyOf(key);
    }
}

} // namespace

int QtKeyState::virtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // The call is qualified because, inside the class, the member of the same name would hide the
    // namespace function.
    return event.modifiers().testFlag(Qt::KeypadModifier) ? keypadVirtualKeyOf(key) : zovuz::virtualKeyOf(key);
}

bool QtKeyState::query(int virtualKey)
{
    // Codes outside 0 to 255 are never held; code 0 is accepted here but never set, so it reads
    // false.
    if (virtualKey < 0 || virtualKey >= KeyCount)
        return false;
    const auto key = static_cast<std::size_t>(virtualKey);
    const bool answer = m_down[key] || m_pressed[key];
    // Clearing the pressed bit makes a tap count once: a key pressed and released between ticks
    // answers true to the next query and false after it, while a held key keeps answering true
    // through m_down.
    m_pressed[key] = false;
    return answer;
}

bool QtKeyState::take(const QKeyEvent& event)
{
    const int code = virtualKeyOf(event);
    if (code == 0)
        return false;
    // A repeat counts as handled but changes nothing, so a held key is not pressed again.
    if (event.isAutoRepeat())
        return true;
    if (event.type() == QEvent::KeyPress)
        press(code);
    else if (event.type() == QEvent::KeyRelease)
        release(code);
    return true;
}

void QtKeyState::press(int virtualKey)
{
    // Code 0 is refused here, along with out-of-range codes.
    if (virtualKey <= 0 || virtualKey >= KeyCount)
        return;
    m_down.set(static_cast<std::size_t>(virtualKey));
    m_pressed.set(static_cast<std::size_t>(virtualKey));
}

void QtKeyState::release(int virtualKey)
{
    if (virtualKey <= 0 || virtualKey >= KeyCount)
        return;
    m_down.reset(static_cast<std::size_t>(virtualKey));
}

void QtKeyState::releaseAll()
{
    m_down.reset();
}

void QtKeyState::forgetAll()
{
    m_down.reset();
    m_pressed.reset();
}

} // namespace zovuz
