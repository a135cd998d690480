/*
 * Turns cell letters into pictures through the game's sprite renderer. Canvas cells come from a
 * SpriteCache sized for the device pixel ratio, looked up through a per-letter table of sprite ids
 * that is rebuilt whenever another tile set is asked for. Palette entries are rendered on demand
 * and kept by letter, tile set and side.
 */
#include "cave_editor/editor_pictures.h"

#include "cave_editor/edit_canvas.h"
#include "game/theme_names.h"

namespace zovuz {

EditorPictures::EditorPictures(double devicePixelRatio)
    : m_ratio(devicePixelRatio > 1.0 ? devicePixelRatio : 1.0), m_cells(qRound(CellPixels * m_ratio))
{
}

const QImage& EditorPictures::cell(char letter, int tileSet) const
{
    if (tileSet != m_tileSet) {
        m_tileSet = tileSet;
        for (int c = 0; c < 256; ++c)
            m_byLetter[std::size_t(c)] = m_cells.id(paletteElement(char(c), tileSet));
    }
    return m_cells.image(m_byLetter[std::size_t(static_cast<unsigned char>(letter))]);
}

QPixmap EditorPictures::entry(char letter, int tileSet, int side) const
{
    const quint64 key = (quint64(static_cast<unsigned char>(letter)) << 40) | (quint64(quint32(tileSet)) << 8)
                        | quint64(side & 0xFF);
    auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd()) {
        const int pixels = qRound(side * m_ratio);
        QPixmap picture = QPixmap::fromImage(
            SpriteCache::render(paletteElement(letter, tileSet), QSize(pixels, pixels)));
        picture.setDevicePixelRatio(m_ratio);
        found = m_entries.insert(key, picture);
    }
    return *found;
}

QPixmap EditorPictures::diamondIcon(int side)
{
    return QPixmap::fromImage(SpriteCache::render(diamondIconElement(), QSize(side, side)));
}

QPixmap EditorPictures::tileSetPreview(int tileSet, int side)
{
    return QPixmap::fromImage(SpriteCache::render(earthElement(tileSet), QSize(side, side)));
}

} // namespace zovuz
