#pragma once
// Where a dog can walk from where it stands, by the cells as they are now: through empty cells, earth and
// diamonds that lie still, as the dog's step allows; an open exit is reached but not walked through.

#include <cstdint>
#include <vector>

#include "rules/play_field.h"
#include "solver/solver_input.h"

namespace zovuz::solver {

class WalkMap {
public:
    void build(const PlayField& f, int fromX, int fromY);

    // Steps from the dog, or -1 where it cannot walk.
    int distance(int x, int y) const
    {
        return x < 0 || y < 0 || x >= m_width || y >= m_height ? -1 : m_distance[index(x, y)];
    }
    // The arrows that walk the dog to (x, y), which it must reach.
    std::vector<Arrow> pathTo(int x, int y) const;
    // The cells reached, nearest first (the dog's own cell first).
    const std::vector<CellPos>& reached() const { return m_order; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(x + m_width * y); }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::int16_t> m_distance;
    std::vector<Arrow> m_arrowIn; // the arrow that entered the cell on a shortest walk
    std::vector<CellPos> m_order;
};

// A dog may step into the cell: what PohybH lets it enter.
bool isWalkable(const PlayField& f, int x, int y);

} // namespace zovuz::solver
