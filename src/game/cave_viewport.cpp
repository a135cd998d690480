#include "game/cave_viewport.h"

#include <QPaintEvent>
#include <QPainter>

namespace zovuz {

CaveViewport::CaveViewport(const SpriteCache& cache, const CavePicture& picture, QWidget* parent)
    : QWidget(parent), m_cache(cache), m_picture(picture)
{
    setObjectName(QStringLiteral("Ram"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

QRect CaveViewport::innerArea() const
{
    return rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
}

void CaveViewport::placePicture(QPoint topLeft)
{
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
    const QRect cell(innerArea().topLeft() + m_origin + QPoint(x * size, y * size), QSize(size, size));
    const QRect visible = cell.intersected(innerArea());
    if (!visible.isEmpty())
        update(visible);
}

void CaveViewport::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inner = innerArea();
    // A sunken frame line, as around every picture area of the window.
    painter.fillRect(rect(), QColor(64, 64, 64));
    painter.fillRect(rect().adjusted(1, 1, 0, 0), QColor(255, 255, 255));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(128, 128, 128));
    painter.fillRect(inner, Qt::black);
    if (!m_shown)
        return;
    painter.setClipRect(inner.intersected(event->rect()));
    m_picture.draw(painter, m_cache, inner.topLeft() + m_origin, inner.intersected(event->rect()));
}

} // namespace zovuz
