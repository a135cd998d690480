/*
 * The map overlay: showFor fits it over the viewport's inner area, picks the largest whole map
 * cell that fits the cave, renders the theme's sprites at that size, and records which cell the
 * normal view starts at. paintEvent then draws every cell from the shared CavePicture, centred,
 * and frames the normal view's part. While the map shows, cellChanged repaints single cells so it
 * follows the game; caveArea and viewFrame give the geometry that painting uses.
 */
#include "game/cave_map.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "game/cave_picture.h"
#include "game/cave_viewport.h"
#include "game/hra_layout.h"

namespace zovuz {

namespace {

constexpr int FrameWidth = 2;

// Whole cells towards minus infinity, so that a view left of a narrow cave starts at a negative column.
int cellOf(int pixels, int cellSize)
{
    // Plain division rounds towards zero; example: -5 pixels with 16-pixel cells gives -((5 + 15)
    // / 16) = -1, not 0.
    return pixels >= 0 ? pixels / cellSize : -((-pixels + cellSize - 1) / cellSize);
}

} // namespace

CaveMap::CaveMap(const CavePicture& picture, QWidget* viewport) : QWidget(viewport), m_picture(picture)
{
    setObjectName(QStringLiteral("Mapa"));
    // Every paint starts by filling its whole update area black, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void CaveMap::fitToViewport()
{
    const int border = CaveViewport::BorderWidth;
    // Inset by the viewport's border on every side so that the map never covers it; called on each
    // showFor, so a resized viewport is followed.
    setGeometry(parentWidget()->rect().adjusted(border, border, -border, -border));
}

void CaveMap::showFor(QPoint viewOrigin, int cellSize)
{
    fitToViewport();
    // The largest whole cell that fits the cave in, never larger than the game's own cells.
    const int width = std::max(1, m_picture.width());
    const int height = std::max(1, m_picture.height());
    // Example: an 81 x 51 cave in an 800 x 500 map with 32-pixel game cells gives min(32, 9, 9) =
    // 9. The std::max(1, ...) calls keep the division and the cell size above zero for an empty
    // picture or a tiny map.
    m_mapCell = std::max(1, std::min({cellSize, this->width() / width, this->height() / height}));
    // The sprites are re-rendered only when the map cell size changes, so showing the map again at
    // the same size reuses them.
    if (!m_sprites || m_sprites->cellSize() != m_mapCell)
        m_sprites = std::make_unique<SpriteCache>(m_mapCell);
    // Negating the origin gives the view's first pixel within the picture; example: origin (-40,
    // 8) with 16-pixel cells gives column 2 and row -1.
    m_viewCell = QPoint(cellOf(-viewOrigin.x(), cellSize), cellOf(-viewOrigin.y(), cellSize));
    show();
    raise();
    update();
}

QRect CaveMap::caveArea() const
{
    const QSize size(m_picture.width() * m_mapCell, m_picture.height() * m_mapCell);
    // A cave smaller than the map is centred, leaving black margins around it.
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QRect CaveMap::viewFrame() const
{
    const QRect cave = caveArea();
    // The frame spans the normal view's ViewColumns x ViewRows cells at map scale and is clipped
    // to the cave, so a view reaching past the cave's edge is framed only where the cave is.
    const QRect view(cave.topLeft() + m_viewCell * m_mapCell, QSize(ViewColumns, ViewRows) * m_mapCell);
    return view.intersected(cave);
}

void CaveMap::cellChanged(int x, int y)
{
    // A hidden map skips the repaint; showFor repaints it in full when it shows again.
    if (isVisible())
        update(QRect(caveArea().topLeft() + QPoint(x, y) * m_mapCell, QSize(m_mapCell, m_mapCell)));
}

void CaveMap::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    // Before the first showFor there are no sprites, so the map stays plain black.
    if (!m_sprites)
        return;
    const QRect cave = caveArea();
    for (int y = 0; y < m_picture.height(); ++y) {
        for (int x = 0; x < m_picture.width(); ++x) {
            const QRect cell(cave.topLeft() + QPoint(x, y) * m_mapCell, QSize(m_mapCell, m_mapCell));
            // Cells outside the update area are skipped, so cellChanged's one-cell updates redraw
            // only that cell.
            if (!cell.intersects(event->rect()))
                continue;
            if (const SpriteId picture = m_picture.picture(x, y); picture != NoSprite)
                painter.drawImage(cell.topLeft(), m_sprites->image(picture));
            if (const SpriteId overlay = m_picture.overlay(x, y); overlay != NoSprite)
                painter.drawImage(cell.topLeft(), m_sprites->image(overlay));
        }
    }
    QPen pen(FrameColour, FrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Drawn inside the frame's rectangle, so that a view at the cave's edge is framed in full.
    painter.drawRect(QRectF(viewFrame()).adjusted(FrameWidth / 2.0, FrameWidth / 2.0, -FrameWidth / 2.0,
                                                  -FrameWidth / 2.0));
}

} // namespace zovuz
