// The keyboard poll of a tick (Klavesy) and the flush of earlier presses (ProjedKlv).

#include "rules/engine.h"
#include "rules/recording_format.h"

namespace zovuz {

void Engine::Klavesy()
{
    PlayField& f = m_field;
    f.DirectionKey = 0;
    f.ActionKey = 0;

    // Of several held arrow keys the one pressed most recently (the smallest count) wins; on equal counts
    // the first of left, up, right, down. A key held for 1000 polls no longer counts.
    constexpr int NeverCounts = 1000;
    int best = NeverCounts;
    int chosen = 0;
    for (int i = 1; i <= 4; ++i) {
        if (m_keys.query(36 + i)) {
            if (m_keyHold[i] < NeverCounts) // a count of 1000 or more is never chosen; it need not grow
                ++m_keyHold[i];
            if (m_keyHold[i] > 0 && m_keyHold[i] < best) {
                chosen = i;
                best = m_keyHold[i];
            }
        } else {
            m_keyHold[i] = 0;
        }
    }
    f.DirectionKey = chosen != 0 ? 36 + chosen : 0;
    AppendValueChar(m_recordBuffer, f.DirectionKey);

    // Every key is asked, so that each forgets its press.
    const bool shift = m_keys.query(VirtualKey::Shift);
    const bool ctrl = m_keys.query(VirtualKey::Ctrl);
    const bool space = m_keys.query(VirtualKey::Space);
    if (shift || ctrl || space)
        f.ActionKey = 1;
    AppendValueChar(m_recordBuffer, f.ActionKey);

    if (m_keys.query(VirtualKey::Tab))
        ZmenitPsa(1 - 2 * f.ActionKey);

    int digit = 0;
    for (int key = VirtualKey::Numpad9; key >= VirtualKey::Numpad1; --key)
        if (m_keys.query(key))
            digit = key - VirtualKey::Numpad1 + 1;
    if (digit != 0)
        ZmenitPsa(10 * digit);

    AppendValueChar(m_recordBuffer, f.ActiveDog);

    if (m_keys.query(VirtualKey::P)) {
        ProjedKlv();
        m_view.showPauseBox();
        ProjedKlv();
    }
}

void Engine::ProjedKlv()
{
    for (int key = 1; key <= 255; ++key)
        m_keys.query(key);
}

} // namespace zovuz
