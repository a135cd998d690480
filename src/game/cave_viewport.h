#pragma once

// The viewport Ram: a black window of 19 x 11 cells onto the retained cave picture. Scrolling moves where the
// picture lies; it never repaints the picture itself, only the visible cells are drawn from it.

#include <QWidget>

#include "game/cave_picture.h"
#include "game/sprite_cache.h"

namespace zovuz {

class CaveViewport final : public QWidget {
public:
    CaveViewport(const SpriteCache& cache, const CavePicture& picture, QWidget* parent);

    // The cave picture's top-left corner in the viewport's inner area; shows the picture.
    void placePicture(QPoint topLeft);
    // While a cave is built the picture lies outside the view.
    void hidePicture();
    bool pictureShown() const { return m_shown; }
    QPoint picturePosition() const { return m_origin; }
    // Cell (x, y) of the picture changed.
    void cellChanged(int x, int y);

    static constexpr int BorderWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect innerArea() const;

    const SpriteCache& m_cache;
    const CavePicture& m_picture;
    QPoint m_origin;
    bool m_shown = false;
};

} // namespace zovuz
