#pragma once

// Where everything of the game window lies, in pixels, for one cell size. From top to bottom inside the frame:
// the status row, the message row with the restart area, the 19 x 11 cell viewport and, with several dogs, the
// dog panel. Editions with a MENU button have it at the left of the message row, and the message bar spans the
// rest of the row (they have no restart area). The frame leaves 6 pixels left and right of the viewport and ends 7 pixels below the viewport (or
// below the dog panel); the window is 2 pixels wider and higher than the frame.

#include <QRect>
#include <QSize>

namespace zovuz {

inline constexpr int ViewColumns = 19;
inline constexpr int ViewRows = 11;

struct HraLayout {
    explicit HraLayout(int cellSize, bool menuButton = false);

    int cell;
    QRect frame;       // in the window, without the dog panel
    QRect statusRow;   // in the frame
    QRect messageBar;  // in the frame
    QRect restartArea; // in the frame
    QRect menuButton;  // in the frame; empty without a MENU button
    QRect viewport;    // in the frame, border included
    QRect startPanel;  // in the viewport

    // The dog panel for `dogCount` dogs, in the frame.
    QRect dogPanel(int dogCount) const;
    QRect frameRect(bool withDogPanel) const;
    QSize windowSize(bool withDogPanel) const;
};

// The cell size the table gives for a screen width: its own value for the widths it lists, about a twentieth of
// the width otherwise, never more than 76.
int tableCellSize(int screenWidth);

// The largest cell size, at most the table's, for which the whole window (with the dog panel and room for the
// window manager's title bar and borders) fits the available screen area.
int chooseCellSize(int screenWidth, QSize available);

inline constexpr int MaxCellSize = 76;
inline constexpr int MinCellSize = 16;
// What a window manager adds around the window: a title bar and thin borders.
inline constexpr QSize WindowDecoration{12, 40};

} // namespace zovuz
