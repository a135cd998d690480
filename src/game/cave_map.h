#pragma once

// The map ("Mapa", key M): the whole cave scaled into the viewport, drawn from the retained cave picture as it is
// now, with the part the normal view shows framed. The game window pauses the game while it shows. The pictures
// are rendered from the theme at the map's own cell size, so that even the 81 x 51 caves stay sharp.

#include <QWidget>

#include <memory>

#include "game/sprite_cache.h"

namespace zovuz {

class CavePicture;

class CaveMap final : public QWidget {
public:
    // Lies over `viewport`'s inner area, hidden until shown.
    CaveMap(const CavePicture& picture, QWidget* viewport);

    // Shows the map for a view whose picture lies at `viewOrigin` (viewport pixels) with cells of `cellSize`.
    void showFor(QPoint viewOrigin, int cellSize);
    // Cell (x, y) of the picture changed: the map shows it too.
    void cellChanged(int x, int y);

    // The map's cell size, where the cave lies in the map and the frame of the normal view.
    int mapCell() const { return m_mapCell; }
    QRect caveArea() const;
    QRect viewFrame() const;

    static constexpr QColor FrameColour{255, 220, 0};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToViewport();

    const CavePicture& m_picture;
    std::unique_ptr<SpriteCache> m_sprites;
    int m_mapCell = 1;
    QPoint m_viewCell; // the top-left cell of the normal view (negative left of a narrow cave)
};

} // namespace zovuz
