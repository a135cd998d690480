/*
 * Works out the cell sizes the game window zooms through. largestFittingCellSize counts down from
 * 400 pixels until the whole window with its decoration fits the available area. zoomLadder steps
 * out from the screen's own cell size, down to the readable size and up to that largest fitting
 * size. zoomedCellSize moves one rung along the sorted ladder.
 */
#include "game/cell_zoom.h"

#include <algorithm>
#include <cmath>

#include "game/hra_layout.h"

namespace zovuz {

namespace {

// Beyond this a cell is larger than any screen would show 19 of.
constexpr int LargestCellEver = 400;

bool fits(int cell, QSize available)
{
    // Sized with the dog panel shown (true), so a zoom that fits still fits when the panel
    // appears.
    const QSize window = HraLayout(cell).windowSize(true) + WindowDecoration;
    return window.width() <= available.width() && window.height() <= available.height();
}

int stepFrom(int size)
{
    // A tenth of the size, rounded, at least 2: from 40 the step is 4, and from 12 it would be 1,
    // raised to 2.
    return std::max(2, static_cast<int>(std::lround(size * 0.1)));
}

} // namespace

int largestFittingCellSize(QSize available)
{
    int cell = LargestCellEver;
    // Stops at MinCellSize even when that size still does not fit.
    while (cell > MinCellSize && !fits(cell, available))
        --cell;
    return cell;
}

std::vector<int> zoomLadder(int screenCell, QSize available)
{
    const int smallest = std::min(ReadableCellSize, screenCell);
    const int largest = std::max(largestFittingCellSize(available), screenCell);
    std::vector<int> ladder{screenCell};
    // From 40 down to 26 the sizes are 36, 32, 29 and 26, each step a rounded tenth of the size
    // before it.
    for (int size = screenCell; size > smallest;) {
        size = std::max(smallest, size - stepFrom(size));
        ladder.push_back(size);
    }
    for (int size = screenCell; size < largest;) {
        size = std::min(largest, size + stepFrom(size));
        ladder.push_back(size);
    }
    // The down run stays below screenCell and the up run above it, both strictly, so after sorting
    // no size appears twice.
    std::sort(ladder.begin(), ladder.end());
    return ladder;
}

int zoomedCellSize(const std::vector<int>& ladder, int current, int steps)
{
    if (ladder.empty())
        return current;
    if (steps > 0) {
        const auto above = std::upper_bound(ladder.begin(), ladder.end(), current);
        // Past the top the size stays as it is. A remembered size above the whole ladder drops to
        // the ladder's top instead.
        return above != ladder.end() ? *above : std::min(current, ladder.back());
    }
    if (steps < 0) {
        const auto below = std::lower_bound(ladder.begin(), ladder.end(), current);
        // lower_bound finds the first size not below current; the one before it is the next
        // smaller size.
        return below != ladder.begin() ? *std::prev(below) : std::max(current, ladder.front());
    }
    return current;
}

} // namespace zovuz
