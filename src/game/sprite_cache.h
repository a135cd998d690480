#pragma once

// Every picture of the theme, rendered once at one cell size. The theme is one SVG file carried inside the
// program (the resource ":/theme/zovuz.svg"); each picture is a named element of it, rendered by QSvgRenderer
// straight into a cell-sized image, so every cell size is crisp. Pictures are addressed by a small number
// (a SpriteId), which is what the retained cave picture stores per cell. Cell pictures are kept as they show
// in a cave, over black; the magic-wall overlay frames keep their transparency.

#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <unordered_map>
#include <vector>

namespace zovuz {

using SpriteId = int;
inline constexpr SpriteId NoSprite = -1;

class SpriteCache {
public:
    // Renders every element of the theme at `cellSize` pixels (the magic-wall overlay frames at half height).
    explicit SpriteCache(int cellSize);

    int cellSize() const { return m_cellSize; }
    // The id of an element of the theme; an unknown name gives the picture for unknown things.
    SpriteId id(const std::string& element) const;
    const QImage& image(SpriteId id) const;
    const QImage& image(const std::string& element) const { return image(id(element)); }

    // One element at any size (status icons, marks, the record box), not cached.
    static QImage render(const std::string& element, QSize size);
    // The theme file was found and read.
    static bool themeLoaded();
    // Reads the theme from another file from now on (the tests point it at a missing one). Without a readable
    // theme every picture is a cell of one plain colour, and standard error says once why.
    static void useThemeFile(const QString& path);

private:
    int m_cellSize;
    std::vector<QImage> m_images;
    std::unordered_map<std::string, SpriteId> m_ids;
    SpriteId m_unknown = NoSprite;
};

} // namespace zovuz
