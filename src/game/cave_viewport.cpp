/*
 * Shows part of a shared CavePicture inside a sunken frame two pixels wide. The widget holds no
 * pixels of its own, only where the picture lies (m_origin) and whether it is shown. placePicture,
 * hidePicture and cellChanged only schedule repaints of the inner area or of one cell. paintEvent
 * then draws the frame, the cells that meet the dirty area, and black wherever the picture does
 * not reach.
 */
#include "game/cave_viewport.h"

#include <QPaintEvent>
#include <QPainter>

namespace zovuz {

CaveViewport::CaveViewport(const SpriteCache& cache, const CavePicture& picture, QWidget* parent)
    : QWidget(parent), m_cache(cache), m_picture(picture)
{
    setObjectName(QStringLiteral("Ram"));
    // paintEvent covers every pixel itself with the frame, the cells and black, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

QRect CaveViewport::innerArea() const
{
    return rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
}

void CaveViewport::placePicture(QPoint topLeft)
{
    // The same place while already shown needs no repaint.
    if (m_shown && topLeft == m_origin)
        return;
    m_origin = topLeft;
    m_shown = true;
    update(innerArea());
}

void CaveViewport::hidePicture()
{
    m_shown = false;
    update(innerArea());
}

void CaveViewport::cellChanged(int x, int y)
{
    if (!m_shown)
        return;
    const int size = m_cache.cellSize();
    // The cell in widget coordinates. With 40-pixel cells, origin (-80, 0) and cell (3, 1), it
    // starts at (2 - 80 + 120, 2 + 40) = (42, 42).
    const QRect cell(innerArea().topLeft() + m_origin + QPoint(x * size, y * size), QSize(size, size));
    const QRect visible = cell.intersected(innerArea());
    // Cells scrolled out of the inner area cause no repaint at all.
    if (!visible.isEmpty())
        update(visible);
}

void CaveViewport::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inner = innerArea();
    // A sunken frame line, as around every picture area of the window.
    const QRect outer = rect();
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), 1)), QColor(64, 64, 64));
    painter.fillRect(QRect(outer.topLeft(), QSize(1, outer.height())), QColor(64, 64, 64));
    painter.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), Qt::white);
    painter.fillRect(QRect(outer.right(), outer.top(), 1, outer.height()), Qt::white);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(outer.adjusted(1, 1, -2, -2));

    const QRect area = inner.intersected(event->rect());
    QRegion black(area);
    if (m_shown) {
        const int size = m_cache.cellSize();
        const QRect cave(inner.topLeft() + m_origin, QSize(m_picture.width() * size, m_picture.height() * size));
        // Black fills only the part of the dirty area the cave does not cover, for instance past
        // the cave's edge when the view is near it.
        black -= cave;
        // Clipped so that cells at the view's border do not draw over the frame.
        painter.setClipRect(area);
        m_picture.draw(painter, m_cache, cave.topLeft(), area);
    }
    painter.setClipping(false);
    for (const QRect& r : black)
        painter.fillRect(r, Qt::black);
}

} // namespace zovuz
