/*
 * Renders a cave line as one image. The engine runs its set-up against a view that keeps only the
 * drawing, and the result is drawn once at the requested cell size. PictureView takes the engine's
 * calls: setCaveSize sizes the picture, the tile-set, frame and dog calls update the sprite slots,
 * and paintCell turns an object code into a sprite through those slots. The picture stores the
 * sprite chosen at paint time, so the slots must already hold the right frames when a cell is
 * painted.
 */
#include "game/cave_render.h"

#include <QPainter>

#include "game/cave_picture.h"
#include "game/sprite_cache.h"
#include "game/sprite_slots.h"
#include "rules/engine.h"
#include "rules/random_source.h"

namespace zovuz {

namespace {

// Takes only the drawing the set-up does; messages, counters and sound have nowhere to go.
class PictureView final : public NullGameView {
public:
    explicit PictureView(const SpriteCache& cache) : m_slots(cache) {}

    // The sprite is looked up now and stored, so a later frame change does not alter this cell
    // until it is painted again.
    void paintCell(int x, int y, int objectCode) override { m_picture.paint(x, y, m_slots.picture(objectCode)); }
    void setSpriteFrame(int slot, int frame) override { m_slots.setFrame(slot, frame); }
    void setDogPicture(DogPicture picture, int dogNumber) override { m_slots.setDog(picture, dogNumber); }
    void loadTileSet(int tileSet) override { m_slots.loadTileSet(tileSet); }
    void setCaveSize(int width, int height) override { m_picture.resize(width, height); }

    const CavePicture& picture() const { return m_picture; }

private:
    SpriteSlots m_slots;
    CavePicture m_picture;
};

} // namespace

QImage renderCave(std::string_view caveLine, int cellSize, const Edition& edition)
{
    const SpriteCache cache(cellSize);
    PictureView view(cache);
    NoKeys keys;
    // A fixed seed of 0 and a key source with no keys, so the set-up depends on nothing but the
    // line and the edition.
    SeededRandom random(0);
    Engine engine(view, keys, random, edition);
    engine.PaintCave(caveLine);

    const CavePicture& picture = view.picture();
    // At least 1 x 1 pixel: a line that never sets a cave size leaves the picture 0 x 0, and a
    // black one-pixel image stands for it.
    QImage image(std::max(1, picture.width() * cellSize), std::max(1, picture.height() * cellSize),
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    picture.draw(painter, cache, QPoint(0, 0), image.rect());
    return image;
}

} // namespace zovuz
