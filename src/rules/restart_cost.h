#pragma once

// Restarting a cave: free in test play and in a replay, paid with points in a game. The restart button and the
// MENU button's item refuse a game's restart the points cannot pay; the window menu's item of the editions with
// the restart button does not ask, so that the points may fall below zero.

namespace zovuz {

inline constexpr int RestartCost = 500;

constexpr bool restartAffordable(long long points) { return points >= RestartCost; }
constexpr long long pointsAfterRestart(long long points) { return points - RestartCost; }
constexpr long long pointsMissingForRestart(long long points) { return RestartCost - points; }

} // namespace zovuz
