/*
 * Breadth-first search over the grid from a dog's cell. It records each cell's step count and the
 * arrow that first entered it, so pathTo can walk back from any reached cell to the start.
 */
#include "solver/walk_map.h"

#include <algorithm>
#include <cassert>

namespace zovuz::solver {

bool isWalkable(const PlayField& f, int x, int y)
{
    const int o = f.obj(x, y);
    const int fall = f.fall(x, y);
    // A falling cell, or one marked Rounded, is refused even when its object could be entered.
    return fall != Fall::Falling && fall != Fall::Rounded
           && (o == Obj::Empty || o == Obj::Earth || o == Obj::Diamond || o == Obj::Vacated);
}

void WalkMap::build(const PlayField& f, int fromX, int fromY)
{
    m_width = f.Width;
    m_height = f.Height;
    // -1 marks every cell as unreached; a start outside the field leaves it so, with reached()
    // empty.
    m_distance.assign(static_cast<std::size_t>(m_width * m_height), -1);
    m_arrowIn.assign(m_distance.size(), Arrow::None);
    m_order.clear();
    if (!f.inside(fromX, fromY))
        return;
    m_distance[index(fromX, fromY)] = 0;
    m_order.push_back({fromX, fromY});
    constexpr Arrow Arrows[] = {Arrow::Left, Arrow::Up, Arrow::Right, Arrow::Down};
    // m_order is both the queue and the result: cells are appended in order of distance.
    for (std::size_t next = 0; next < m_order.size(); ++next) {
        const CellPos c = m_order[next];
        // An open exit ends a walk; so does the cell of another dog, which the walk never enters.
        if (next > 0 && f.obj(c.x, c.y) == Obj::Exit)
            continue;
        const int d = m_distance[index(c.x, c.y)];
        for (const Arrow a : Arrows) {
            const Step s = stepOf(a);
            const int nx = c.x + s.dx, ny = c.y + s.dy;
            if (!f.inside(nx, ny) || m_distance[index(nx, ny)] >= 0)
                continue;
            // A closed exit is left to isWalkable, which refuses the Exit object.
            const bool exit = f.obj(nx, ny) == Obj::Exit && f.ExitOpen;
            if (!exit && !isWalkable(f, nx, ny))
                continue;
            m_distance[index(nx, ny)] = static_cast<std::int16_t>(d + 1);
            m_arrowIn[index(nx, ny)] = a;
            m_order.push_back({nx, ny});
        }
    }
}

std::vector<Arrow> WalkMap::pathTo(int x, int y) const
{
    assert(distance(x, y) >= 0);
    std::vector<Arrow> path;
    // Each step back subtracts the entering arrow's step: a cell entered by Right leads back to
    // the cell on its left, until distance 0, the dog's own cell.
    while (m_distance[index(x, y)] > 0) {
        const Arrow a = m_arrowIn[index(x, y)];
        path.push_back(a);
        const Step s = stepOf(a);
        x -= s.dx;
        y -= s.dy;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace zovuz::solver
