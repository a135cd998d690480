/*
 * Keeps one sprite id per dog position and draws them in a row of cells inside a frame like the
 * viewport's. setDogCount sizes the row, and setPicture stores one picture and repaints only its
 * cell. paintEvent redraws the frame, the black ground and every stored picture from the sprite
 * cache.
 */
#include "game/dog_panel.h"

#include <QPainter>

#include "game/cave_viewport.h"

namespace zovuz {

DogPanel::DogPanel(const SpriteCache& cache, QWidget* parent) : QWidget(parent), m_cache(cache)
{
    setObjectName(QStringLiteral("Psi"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DogPanel::setDogCount(int count)
{
    // A negative count gives an empty row. New positions start with no picture, and positions
    // beyond the count are dropped.
    m_pictures.resize(static_cast<std::size_t>(std::max(count, 0)), NoSprite);
    update();
}

void DogPanel::setPicture(int position, SpriteId picture)
{
    // Set-up paints the panel before it knows how wide it will be.
    if (position < 0)
        return;
    // The row grows to take a picture painted before setDogCount, so that picture is kept.
    if (static_cast<std::size_t>(position) >= m_pictures.size())
        m_pictures.resize(static_cast<std::size_t>(position) + 1, NoSprite);
    m_pictures[static_cast<std::size_t>(position)] = picture;
    const int size = m_cache.cellSize();
    // With 40-pixel cells, position 2 repaints the 40 x 40 square at x = 2 + 80 = 82, y = 2.
    update(QRect(CaveViewport::BorderWidth + position * size, CaveViewport::BorderWidth, size, size));
}

SpriteId DogPanel::picture(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_pictures.size())
        return NoSprite;
    return m_pictures[static_cast<std::size_t>(position)];
}

void DogPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(64, 64, 64));
    // The layers go from outside in. The white is shifted one pixel, leaving dark grey only on the
    // top and left edges. The grey leaves white on the right and bottom, and the black leaves a
    // one-pixel grey ring around the inner area.
    painter.fillRect(rect().adjusted(1, 1, 0, 0), QColor(255, 255, 255));
    const int border = CaveViewport::BorderWidth;
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(128, 128, 128));
    painter.fillRect(rect().adjusted(border, border, -border, -border), Qt::black);
    const int size = m_cache.cellSize();
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i] != NoSprite)
            painter.drawImage(QPoint(border + static_cast<int>(i) * size, border), m_cache.image(m_pictures[i]));
}

} // namespace zovuz
