#pragma once

// The cave editor's pictures, all from the game's theme: the canvas cells at 26 pixels and the palette entries
// at the size of their boxes. A picture follows from a cell letter and the cave's tile set alone, so the editor
// asks for it by letter.

#include <QHash>
#include <QImage>
#include <QPixmap>

#include <array>

#include "game/sprite_cache.h"

namespace zovuz {

class EditorPictures {
public:
    // Pictures are rendered for a screen of this many device pixels per pixel, so that they stay crisp on a
    // high-density screen.
    explicit EditorPictures(double devicePixelRatio = 1.0);

    // The canvas picture of a cell letter, 26 x 26 pixels (drawn into a 26 x 26 rectangle). A letter without a
    // picture of its own gets the theme's picture for unknown things.
    const QImage& cell(char letter, int tileSet) const;
    // The palette picture of a letter at `side` x `side` pixels.
    QPixmap entry(char letter, int tileSet, int side) const;
    // The diamond icon of the property strip.
    static QPixmap diamondIcon(int side);
    // The properties dialog's preview of a tile set: its earth.
    static QPixmap tileSetPreview(int tileSet, int side);

private:
    double m_ratio;
    SpriteCache m_cells;
    // The sprite of each letter for the tile set last asked for; rebuilt when the tile set changes.
    mutable int m_tileSet = -1;
    mutable std::array<SpriteId, 256> m_byLetter{};
    mutable QHash<quint64, QPixmap> m_entries;
};

} // namespace zovuz
