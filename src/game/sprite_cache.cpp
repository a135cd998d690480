#include "game/sprite_cache.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <utility>

#include "game/hra_texts.h"
#include "game/theme_names.h"

namespace zovuz {

namespace {

// The theme is read once per process: every cache and icon renders from the same parsed document.
struct Theme {
    QString file = QStringLiteral(":/theme/zovuz.svg");
    std::unique_ptr<QSvgRenderer> renderer;
};

Theme& themeState()
{
    static Theme state;
    return state;
}

QSvgRenderer& theme()
{
    Theme& state = themeState();
    if (!state.renderer) {
        // A missing file is told here once, not by QSvgRenderer and not for every picture.
        const bool found = QFile::exists(state.file);
        state.renderer = found ? std::make_unique<QSvgRenderer>(state.file) : std::make_unique<QSvgRenderer>();
        if (!state.renderer->isValid())
            qWarning().noquote() << QString::fromUtf8(HraText::ThemeWarning)
                                        .arg(state.file, QString::fromUtf8(found ? HraText::ThemeUnreadable
                                                                                 : HraText::ThemeMissing));
    }
    return *state.renderer;
}

// Without the theme, every kind of picture is a plain cell of its own colour, so that a cave can still be played.
QColor plainColour(const std::string& element)
{
    static const std::pair<const char*, QRgb> colours[] = {
        {"empty", 0x000000},     {"earth_", 0x8b5a2b},     {"stone_", 0x8c8c8c},     {"steel_", 0x4a5a70},
        {"exit_", 0xf0f0f0},     {"diamond", 0x40c8ff},    {"magic_", 0x8040c0},     {"growing_wall", 0xa0402a},
        {"wall", 0xa0402a},      {"firefly_", 0xff8c00},   {"butterfly_", 0xff40c0}, {"fly_", 0xc0e040},
        {"amoeba_", 0x30b040},   {"slime_", 0x708030},     {"explosion_", 0xffd700}, {"dog_dead", 0x802020},
        {"dog_", 0xe7a352},      {"mark_record", 0xe02020}, {"mark_replay", 0x20a020},
    };
    for (const auto& [prefix, colour] : colours)
        if (element.starts_with(prefix))
            return QColor(colour);
    return QColor(0x606060);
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
    } else if (!theme().isValid() && !isOverlay(element)) {
        image.fill(plainColour(element));
    }
    return image;
}

bool SpriteCache::themeLoaded()
{
    return theme().isValid();
}

void SpriteCache::useThemeFile(const QString& path)
{
    themeState() = Theme{path, nullptr};
}

} // namespace zovuz
