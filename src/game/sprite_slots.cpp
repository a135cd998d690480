/*
 * Keeps one sprite id per object code, so drawing a cell is a single array lookup. Each id comes
 * from asking the cache for the theme element that spriteElement, dogPictureElement or the tile
 * set chooses. The constructor fills every slot with frame 0 of tile set 0. After that, setFrame
 * animates single slots, loadTileSet swaps the tile-set pictures and setDog swaps the dog picture.
 * The cache is held by reference, so it must outlive these slots.
 */
#include "game/sprite_slots.h"

#include "game/theme_names.h"
#include "rules/play_field.h"

namespace zovuz {

SpriteSlots::SpriteSlots(const SpriteCache& cache) : m_cache(cache)
{
    for (int slot = 0; slot < SlotCount; ++slot)
        m_slots[static_cast<std::size_t>(slot)] = m_cache.id(spriteElement(slot, 0, m_tileSet));
}

SpriteId SpriteSlots::picture(int slot) const
{
    // Any out-of-range code, negative ones included, gets the unknown picture rather than indexing
    // past the array.
    if (slot < 0 || slot >= SlotCount)
        return m_cache.id(unknownElement());
    return m_slots[static_cast<std::size_t>(slot)];
}

void SpriteSlots::loadTileSet(int tileSet)
{
    m_tileSet = tileSet;
    // Only these four slots depend on the tile set. The exit goes back to frame 0, its closed
    // steel look, until setFrame opens it again.
    for (int slot : {Obj::Earth, Obj::Stone, Obj::SteelWall, Obj::Exit})
        m_slots[static_cast<std::size_t>(slot)] = m_cache.id(spriteElement(slot, 0, tileSet));
}

void SpriteSlots::setFrame(int slot, int frame)
{
    if (slot < 0 || slot >= SlotCount)
        return;
    m_slots[static_cast<std::size_t>(slot)] = m_cache.id(spriteElement(slot, frame, m_tileSet));
}

void SpriteSlots::setDog(DogPicture picture, int dogNumber)
{
    m_slots[Obj::Dog] = m_cache.id(dogPictureElement(picture, dogNumber));
}

std::string dogPictureElement(DogPicture picture, int dogNumber)
{
    switch (picture) {
    case DogPicture::Front: return dogElement(DogPose::Front);
    case DogPicture::Left: return dogElement(DogPose::Left);
    case DogPicture::Right: return dogElement(DogPose::Right);
    case DogPicture::Back: return dogElement(DogPose::Back);
    case DogPicture::Idle1: return dogElement(DogPose::Idle1);
    case DogPicture::Idle2: return dogElement(DogPose::Idle2);
    case DogPicture::Idle3: return dogElement(DogPose::Idle3);
    case DogPicture::Numbered: return numberedDogElement(dogNumber);
    }
    return dogElement(DogPose::Front);
}

std::string panelPictureElement(PanelPicture picture, int dogNumber)
{
    switch (picture) {
    case PanelPicture::ActiveDog: return dogElement(DogPose::ActiveIcon);
    case PanelPicture::Numbered: return numberedDogElement(dogNumber);
    case PanelPicture::Dead: return dogElement(DogPose::Dead);
    }
    return dogElement(DogPose::Dead);
}

} // namespace zovuz
