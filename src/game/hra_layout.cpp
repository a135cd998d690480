/*
 * Computes every rectangle of the game window from one cell size, stacking the status row, the
 * message row and the viewport top to bottom with fixed gaps. chooseCellSize builds a HraLayout
 * for each candidate size and measures its windowSize, so any change to the gaps here also changes
 * which cell size a screen gets.
 */
#include "game/hra_layout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zovuz {

namespace {

constexpr int Margin = 6;        // frame edge to viewport, left and right
constexpr int BelowViewport = 7; // viewport (or dog panel) to the frame's bottom edge
constexpr int StatusHeight = 29;
constexpr int MessageHeight = 24;
constexpr int RowGap = 4;
constexpr int RestartGap = 3;
constexpr int PanelGap = 3; // viewport to dog panel
constexpr int Border = 2;   // the viewport's and the dog panel's frame line, each side
constexpr QSize StartPanelSize{266, 145};
constexpr int MenuButtonWidth = 64;

// A sixth of the viewport's width, held between 110 and 170: at cell 40 the viewport is 764 wide
// and the restart area 127.
int restartWidth(int viewportWidth)
{
    return std::clamp(viewportWidth / 6, 110, 170);
}

} // namespace

HraLayout::HraLayout(int cellSize, bool withMenuButton) : cell(cellSize)
{
    const int viewportWidth = ViewColumns * cell + 2 * Border;
    const int viewportHeight = ViewRows * cell + 2 * Border;
    statusRow = QRect(Margin, Margin, viewportWidth, StatusHeight);
    const int messageTop = statusRow.bottom() + 1 + RowGap;
    const int restart = restartWidth(viewportWidth);
    messageBar = QRect(Margin, messageTop, viewportWidth - restart - RestartGap, MessageHeight);
    restartArea = QRect(messageBar.right() + 1 + RestartGap, messageTop, restart, MessageHeight);
    // The MENU button takes the left end of the row, and the message bar is rebuilt to its right,
    // spanning the rest of the viewport's width.
    if (withMenuButton) {
        menuButton = QRect(Margin, messageTop, MenuButtonWidth, MessageHeight);
        messageBar = QRect(menuButton.right() + 1 + RestartGap, messageTop,
                           viewportWidth - MenuButtonWidth - RestartGap, MessageHeight);
    }
    // Each row starts one pixel past the previous rectangle's bottom() (its last pixel row) plus
    // the gap: at cell 40 the viewport's top is 67.
    viewport = QRect(Margin, messageBar.bottom() + 1 + RowGap, viewportWidth, viewportHeight);
    startPanel = QRect(QPoint((viewportWidth - StartPanelSize.width()) / 2, (viewportHeight - StartPanelSize.height()) / 2),
                       StartPanelSize);
    // At cell 40 the frame is 776 by 518, and the window 778 by 520.
    frame = QRect(1, 1, viewportWidth + 2 * Margin, viewport.bottom() + 1 + BelowViewport);
}

QRect HraLayout::dogPanel(int dogCount) const
{
    // Zero dogs still give a panel one cell wide.
    return QRect(viewport.left(), viewport.bottom() + 1 + PanelGap, std::max(dogCount, 1) * cell + 2 * Border,
                 cell + 2 * Border);
}

QRect HraLayout::frameRect(bool withDogPanel) const
{
    QRect r = frame;
    if (withDogPanel)
        r.setHeight(dogPanel(1).bottom() + 1 + BelowViewport);
    return r;
}

QSize HraLayout::windowSize(bool withDogPanel) const
{
    const QRect r = frameRect(withDogPanel);
    return QSize(r.width() + 2, r.height() + 2);
}

int tableCellSize(int screenWidth)
{
    static constexpr std::array<std::pair<int, int>, 6> Table{
        {{640, 32}, {800, 40}, {1024, 50}, {1152, 56}, {1280, 62}, {1600, 76}}};
    for (const auto& [width, size] : Table)
        if (width == screenWidth)
            return size;
    // Unlisted widths: 1366 gives 68, and the cap holds very wide screens at 76.
    return std::min(screenWidth / 20, MaxCellSize);
}

int chooseCellSize(int screenWidth, QSize available)
{
    int size = std::clamp(tableCellSize(screenWidth), MinCellSize, MaxCellSize);
    // Shrinks one pixel at a time and stops at MinCellSize, so 16 comes back even when that window
    // still does not fit.
    for (; size > MinCellSize; --size) {
        const QSize window = HraLayout(size).windowSize(true) + WindowDecoration;
        if (window.width() <= available.width() && window.height() <= available.height())
            break;
    }
    return size;
}

} // namespace zovuz
