#pragma once

// The retained cave picture. A cell shows the picture last painted into it until it is painted again: an
// animated object that is not repainted keeps its old frame, and a magic-wall overlay stays on its cell until the
// cell is repainted. That is exactly what a cave-sized off-screen bitmap would show, kept as one small number per
// cell instead (81 x 51 cells at 76 pixels would be a 95 MB bitmap).

#include <QRect>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/sprite_cache.h"

class QPainter;

namespace zovuz {

class CavePicture {
public:
    // Width x height cells, all black (nothing painted yet).
    void resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // PREKR: the cell now shows `picture`; an overlay painted earlier is gone.
    void paint(int x, int y, SpriteId picture);
    // The magic-wall overlay frame painted over the cell's upper half.
    void paintOverlay(int x, int y, SpriteId overlay);

    SpriteId picture(int x, int y) const;
    SpriteId overlay(int x, int y) const;

    // Draws the cells that meet `area` (in painter coordinates), with cell (0, 0) at `origin`.
    void draw(QPainter& painter, const SpriteCache& cache, QPoint origin, const QRect& area) const;

private:
    struct Cell {
        std::int16_t picture = NoSprite;
        std::int16_t overlay = NoSprite;
    };
    const Cell* cell(int x, int y) const;
    Cell* cell(int x, int y) { return const_cast<Cell*>(std::as_const(*this).cell(x, y)); }

    int m_width = 0;
    int m_height = 0;
    std::vector<Cell> m_cells;
};

} // namespace zovuz
