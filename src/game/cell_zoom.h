#pragma once

// The cell sizes the player zooms the game window through with + and - (and Ctrl with the mouse wheel). The
// viewport stays 19 x 11 cells; the window grows and shrinks around it. The ladder runs from the smallest size at
// which the pictures still read (the cave editor's 26 pixels, or the screen's own size where that is smaller)
// up to the largest whose window fits the screen, past 76 on a large screen (the pictures come from SVG and stay
// crisp), in steps of about a tenth, and it passes through the size the game picks for the screen, so that the
// player can always go back to it.

#include <QSize>

#include <vector>

namespace zovuz {

inline constexpr int ReadableCellSize = 26;

// The largest cell size whose window (with the dog panel and the window manager's borders) fits `available`.
int largestFittingCellSize(QSize available);

// The sizes, smallest first; `screenCell` is one of them.
std::vector<int> zoomLadder(int screenCell, QSize available);

// The next size up (steps > 0) or down (steps < 0) from `current` on the ladder; `current` itself at either end.
// A size that is not on the ladder (remembered from a larger screen) moves to the nearest one in that direction.
int zoomedCellSize(const std::vector<int>& ladder, int current, int steps);

} // namespace zovuz
