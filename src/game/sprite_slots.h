#pragma once

// The sprite slots: object code c is drawn with the picture slot c holds at the moment. The engine changes the
// animated slots every tick, the dog slot with every step and the tile-set slots at set-up.

#include <array>

#include "game/sprite_cache.h"
#include "rules/game_view.h"

namespace zovuz {

inline constexpr int SlotCount = 17;

class SpriteSlots {
public:
    // Every slot holds its first picture; growing walls hold the wall.
    explicit SpriteSlots(const SpriteCache& cache);

    SpriteId picture(int slot) const;
    void loadTileSet(int tileSet);
    void setFrame(int slot, int frame);
    void setDog(DogPicture picture, int dogNumber);
    int tileSet() const { return m_tileSet; }

private:
    const SpriteCache& m_cache;
    std::array<SpriteId, SlotCount> m_slots{};
    int m_tileSet = 0;
};

// The theme element of a dog picture (slot 4).
std::string dogPictureElement(DogPicture picture, int dogNumber);
// The theme element of a position of the dog panel.
std::string panelPictureElement(PanelPicture picture, int dogNumber);

} // namespace zovuz
