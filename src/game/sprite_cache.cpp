#include "game/sprite_cache.h"

#include <QPainter>
#include <QSvgRenderer>

#include "game/theme_names.h"

namespace zovuz {

namespace {

// The theme is read once per process: every cache and icon renders from the same parsed document.
QSvgRenderer& theme()
{
    static QSvgRenderer renderer(QStringLiteral(":/theme/zovuz.svg"));
    return renderer;
}

bool isOverlay(const std::string& element)
{
    return element.starts_with("magic_overlay_");
}

// A cell picture as it shows in a cave: over black, with no transparency left, so that drawing it is a plain
// copy of its pixels.
QImage onBlack(const QImage& picture)
{
    QImage cell(picture.size(), QImage::Format_RGB32);
    cell.fill(Qt::black);
    QPainter painter(&cell);
    painter.drawImage(0, 0, picture);
    return cell;
}

} // namespace

SpriteCache::SpriteCache(int cellSize) : m_cellSize(cellSize)
{
    const std::vector<std::string> elements = allThemeElements();
    m_images.reserve(elements.size());
    for (const std::string& element : elements) {
        m_ids.emplace(element, static_cast<SpriteId>(m_images.size()));
        if (isOverlay(element))
            m_images.push_back(render(element, QSize(cellSize, cellSize / 2)));
        else
            m_images.push_back(onBlack(render(element, QSize(cellSize, cellSize))));
    }
    m_unknown = id(unknownElement());
}

SpriteId SpriteCache::id(const std::string& element) const
{
    const auto found = m_ids.find(element);
    return found != m_ids.end() ? found->second : m_unknown;
}

const QImage& SpriteCache::image(SpriteId id) const
{
    static const QImage none;
    if (id < 0 || static_cast<std::size_t>(id) >= m_images.size())
        return none;
    return m_images[static_cast<std::size_t>(id)];
}

QImage SpriteCache::render(const std::string& element, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString id = QString::fromStdString(element);
    if (theme().isValid() && theme().elementExists(id)) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        theme().render(&painter, id, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

bool SpriteCache::themeLoaded()
{
    return theme().isValid();
}

} // namespace zovuz
