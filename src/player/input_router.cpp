#include "player/input_router.h"

#include <algorithm>
#include <set>

namespace zovuz {

std::optional<RoutedKey> InputRouter::key(int key, int ownVirtualKey, bool down)
{
    int code = ownVirtualKey;
    if (const std::optional<GameInput> input = m_bindings.inputOf(key)) {
        // A key keeps its own code where the game reads that code for the same input (Ctrl acting in place stays
        // Ctrl); any other key takes the input's first code.
        const std::vector<int>& codes = inputVirtualKeys(*input);
        if (std::find(codes.begin(), codes.end(), ownVirtualKey) == codes.end())
            code = codes.front();
    } else if (m_bindings.isDefaultKey(key)) {
        code = 0;
    }
    // A key that was routed while down is released as what it was routed to, even if the keys changed since.
    if (!down) {
        if (const auto held = m_down.find(key); held != m_down.end())
            code = held->second;
    }
    if (code == 0)
        return std::nullopt;
    return route(key, code, down);
}

std::optional<RoutedKey> InputRouter::gamepad(int control, GameInput input, bool down)
{
    return route(gamepadSource(control), inputVirtualKeys(input).front(), down);
}

std::optional<RoutedKey> InputRouter::route(int source, int virtualKey, bool down)
{
    if (down) {
        m_down[source] = virtualKey;
        return RoutedKey{virtualKey, true};
    }
    if (m_down.erase(source) == 0)
        return std::nullopt;
    const bool stillHeld = std::any_of(m_down.begin(), m_down.end(),
                                       [virtualKey](const auto& entry) { return entry.second == virtualKey; });
    if (stillHeld)
        return std::nullopt;
    return RoutedKey{virtualKey, false};
}

std::vector<int> InputRouter::releaseAll()
{
    std::set<int> codes;
    for (const auto& entry : m_down)
        codes.insert(entry.second);
    m_down.clear();
    return {codes.begin(), codes.end()};
}

} // namespace zovuz
