// Where the cave picture lies in the 19 x 11 cell viewport, and the scroll step that follows the active dog.

#include "rules/engine.h"

namespace zovuz {

namespace {
constexpr int ViewColumns = 19;
constexpr int ViewRows = 11;
} // namespace

void Engine::setCellSize(int pixels)
{
    m_cellSize = pixels;
}

int Engine::idleft(int HX) const
{
    // Column HX lands in the tenth visible column; a cave narrower than the view sits at its right edge.
    int v = (9 - HX) * m_cellSize;
    if (v > 0)
        v = 0;
    const int lowest = ViewColumns * m_cellSize - m_field.Width * m_cellSize;
    if (v < lowest)
        v = lowest;
    return v;
}

int Engine::idtop(int HY) const
{
    int v = (5 - HY) * m_cellSize;
    if (v > 0)
        v = 0;
    const int lowest = ViewRows * m_cellSize - m_field.Height * m_cellSize;
    if (v < lowest)
        v = lowest;
    return v;
}

void Engine::ZornePole()
{
    // At most one cell per axis and tick towards the position that centres the active dog.
    const double tolerance = m_cellSize / 4.0 + 1.0;
    const DogRecord& dog = m_field.activeDog();
    const int left = m_left;
    const int top = m_top;
    if (idleft(dog.X) < m_left - tolerance)
        m_left -= m_cellSize;
    if (idtop(dog.Y) < m_top - tolerance)
        m_top -= m_cellSize;
    if (idleft(dog.X) > m_left + tolerance)
        m_left += m_cellSize;
    if (idtop(dog.Y) > m_top + tolerance)
        m_top += m_cellSize;
    if (m_left != left || m_top != top)
        m_view.moveCavePicture(m_left, m_top);
}

} // namespace zovuz
