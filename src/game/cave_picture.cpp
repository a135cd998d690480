/*
 * The retained picture of the cave: one picture sprite and one overlay sprite per cell, kept in
 * row-major order (index y × width + x). Callers paint cells as the game changes them, and draw
 * renders only the cells under a given area of the widget.
 */
#include "game/cave_picture.h"

#include <QPainter>

#include <algorithm>

namespace zovuz {

void CavePicture::resize(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Every cell is reset, so a resize forgets the old picture entirely; negative sizes give an
    // empty picture.
    m_cells.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), Cell{});
}

const CavePicture::Cell* CavePicture::cell(int x, int y) const
{
    // Out-of-range cells give nullptr, which makes paint, paintOverlay and the getters ignore or
    // answer NoSprite for them.
    if (!contains(x, y))
        return nullptr;
    return &m_cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

void CavePicture::paint(int x, int y, SpriteId picture)
{
    // Painting a picture also clears the overlay, so an overlay must be painted after its cell's
    // picture.
    if (Cell* c = cell(x, y))
        *c = Cell{static_cast<std::int16_t>(picture), NoSprite};
}

void CavePicture::paintOverlay(int x, int y, SpriteId overlay)
{
    if (Cell* c = cell(x, y))
        c->overlay = static_cast<std::int16_t>(overlay);
}

SpriteId CavePicture::picture(int x, int y) const
{
    const Cell* c = cell(x, y);
    return c != nullptr ? c->picture : NoSprite;
}

SpriteId CavePicture::overlay(int x, int y) const
{
    const Cell* c = cell(x, y);
    return c != nullptr ? c->overlay : NoSprite;
}

void CavePicture::draw(QPainter& painter, const SpriteCache& cache, QPoint origin, const QRect& area) const
{
    const int size = cache.cellSize();
    if (size <= 0 || m_cells.empty())
        return;
    // Floors towards minus infinity; example: area left 0 with origin x -40 and 16-pixel cells
    // starts at cell 40 / 16 = 2.
    const auto firstCell = [size](int from) { return from >= 0 ? from / size : -((-from + size - 1) / size); };
    const int x0 = std::max(0, firstCell(area.left() - origin.x()));
    const int y0 = std::max(0, firstCell(area.top() - origin.y()));
    // area.right() is the last pixel inside the area, so the range is inclusive, and the clamps
    // keep cell() below from ever returning nullptr.
    const int x1 = std::min(m_width - 1, firstCell(area.right() - origin.x()));
    const int y1 = std::min(m_height - 1, firstCell(area.bottom() - origin.y()));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Cell& c = *cell(x, y);
            const QPoint at(origin.x() + x * size, origin.y() + y * size);
            if (c.picture != NoSprite)
                painter.drawImage(at, cache.image(c.picture));
            else
                painter.fillRect(QRect(at, QSize(size, size)), Qt::black);
            if (c.overlay != NoSprite)
                painter.drawImage(at, cache.image(c.overlay));
        }
    }
}

} // namespace zovuz
