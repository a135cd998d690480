/*
 * Maps each picture role to a theme element id string; animated and tile-set ids are built as a
 * base name, an underscore and a wrapped number. spriteElement serves the play sprite slots by
 * object code, and paletteElement serves the editor by tile letter through the tile table. Both
 * reuse the same per-role builders, so each role's name is defined in one function only.
 * allThemeElements calls every builder over its full range to list the ids the theme must hold.
 */
#include "theme_names.h"

#include <array>

#include "cave/tiles.h"

namespace zovuz {

namespace {

// Wraps n into 0..count-1, also for negative n.
int wrap(int n, int count)
{
    // C++ remainder keeps the sign of n, so the second step is needed: wrap(-1, 14) gives -1 % 14
    // = -1, then 13, while wrap(15, 14) gives 1. count must be positive, as every caller's
    // constant is.
    const int r = n % count;
    return r < 0 ? r + count : r;
}

std::string numbered(const char *base, int n, int count)
{
    // For example, numbered("earth", 16, 14) gives "earth_2", and numbered("fly", 3, 2) gives
    // "fly_1".
    return std::string(base) + '_' + std::to_string(wrap(n, count));
}

const char *headingName(Heading heading)
{
    switch (heading) {
    case Heading::Down: return "down";
    case Heading::Left: return "left";
    case Heading::Up: return "up";
    case Heading::Right: return "right";
    // None, and any value outside the enum, fall through to the "down" name, so a creature without
    // a heading still gets a picture that exists.
    case Heading::None: break;
    }
    return "down";
}

// The four headings that the facing builders can name, listed for allThemeElements. None is left
// out because it gives the same id as Down.
constexpr std::array<Heading, 4> AllHeadings{Heading::Down, Heading::Left, Heading::Up, Heading::Right};

// Every pose of DogPose, so that allThemeElements can walk them all.
constexpr std::array<DogPose, 9> AllDogPoses{DogPose::Front, DogPose::Left,  DogPose::Right,
                                            DogPose::Back,  DogPose::Idle1, DogPose::Idle2,
                                            DogPose::Idle3, DogPose::ActiveIcon, DogPose::Dead};

} // namespace

std::string emptyElement() { return "empty"; }
std::string earthElement(int tileSet) { return numbered("earth", tileSet, TileSetCount); }
std::string stoneElement(int tileSet) { return numbered("stone", tileSet, TileSetCount); }
std::string steelElement(int tileSet) { return numbered("steel", tileSet, TileSetCount); }
std::string exitElement(int tileSet) { return numbered("exit", tileSet, TileSetCount); }

std::string diamondElement() { return "diamond"; }
std::string diamondIconElement() { return "diamond_icon"; }
std::string wallElement() { return "wall"; }
std::string magicWallElement() { return "magic_wall"; }
std::string magicOverlayElement(int frame) { return numbered("magic_overlay", frame, MagicOverlayFrameCount); }
std::string magicStoneElement() { return "magic_stone"; }
std::string growingWallElement(bool vertical) { return vertical ? "growing_wall_v" : "growing_wall_h"; }

std::string fireflyElement(int frame) { return numbered("firefly", frame, FourFrameCount); }
std::string butterflyElement(int frame) { return numbered("butterfly", frame, FourFrameCount); }
std::string flyElement(int frame) { return numbered("fly", frame, FlyFrameCount); }
std::string amoebaElement(int frame) { return numbered("amoeba", frame, FourFrameCount); }
std::string slimeElement(int frame) { return numbered("slime", frame, FourFrameCount); }
std::string explosionElement(int stage) { return numbered("explosion", stage, ExplosionFrameCount); }

std::string fireflyFacingElement(Heading heading) { return std::string("firefly_") + headingName(heading); }
std::string butterflyFacingElement(Heading heading) { return std::string("butterfly_") + headingName(heading); }

std::string dogElement(DogPose pose)
{
    switch (pose) {
    case DogPose::Front: return "dog_front";
    case DogPose::Left: return "dog_left";
    case DogPose::Right: return "dog_right";
    case DogPose::Back: return "dog_back";
    case DogPose::Idle1: return "dog_idle_0";
    case DogPose::Idle2: return "dog_idle_1";
    case DogPose::Idle3: return "dog_idle_2";
    case DogPose::ActiveIcon: return "dog_active_icon";
    case DogPose::Dead: return "dog_dead";
    }
    // Reached only for a value outside the enum.
    return "dog_front";
}

std::string numberedDogElement(int dogNumber)
{
    // Clamped rather than wrapped like tile sets: 0 or below gives "dog_1", and 12 gives "dog_9".
    const int n = dogNumber < 1 ? 1 : (dogNumber > MaxDogNumber ? MaxDogNumber : dogNumber);
    return "dog_" + std::to_string(n);
}

std::string recordMarkElement() { return "mark_record"; }
std::string replayMarkElement() { return "mark_replay"; }
std::string recordBoxElement() { return "record_box"; }
std::string unknownElement() { return "unknown"; }
std::string appIconElement() { return "app_icon"; }

std::string spriteElement(int slot, int frame, int tileSet)
{
    switch (slot) {
    case Obj::Empty: return emptyElement();
    case Obj::Earth: return earthElement(tileSet);
    case Obj::Stone: return stoneElement(tileSet);
    case Obj::Diamond: return diamondElement();
    case Obj::Dog: return dogElement(DogPose::Front);
    case Obj::Wall:
    case Obj::GrowingWallH:
    case Obj::GrowingWallV: return wallElement(); // growing walls look like walls in play
    case Obj::Firefly: return fireflyElement(frame);
    case Obj::Butterfly: return butterflyElement(frame);
    case Obj::SteelWall: return steelElement(tileSet);
    // Any frame other than 1, including 0, draws the exit as the closed steel of the same tile
    // set.
    case Obj::Exit: return frame == 1 ? exitElement(tileSet) : steelElement(tileSet);
    case Obj::Amoeba: return amoebaElement(frame);
    case Obj::MagicStone: return magicStoneElement();
    case Obj::Slime: return slimeElement(frame);
    case Obj::Fly: return flyElement(frame);
    case Obj::Explosion: return explosionElement(frame);
    default: return emptyElement();
    }
}

std::string paletteElement(char tileLetter, int tileSet)
{
    const TileInfo* tile = tileOf(tileLetter);
    if (tile == nullptr)
        return unknownElement();
    switch (tile->picture) {
    case TilePicture::Empty: return emptyElement();
    case TilePicture::Earth: return earthElement(tileSet);
    case TilePicture::Stone: return stoneElement(tileSet);
    case TilePicture::Diamond: return diamondElement();
    case TilePicture::Wall: return wallElement();
    case TilePicture::MagicWall: return magicWallElement();
    case TilePicture::SteelWall: return steelElement(tileSet);
    case TilePicture::Exit: return exitElement(tileSet);
    // Animated roles show their first frame in the palette.
    case TilePicture::Amoeba: return amoebaElement(0);
    case TilePicture::MagicStone: return magicStoneElement();
    case TilePicture::GrowingWallH: return growingWallElement(false);
    case TilePicture::GrowingWallV: return growingWallElement(true);
    case TilePicture::Slime: return slimeElement(0);
    case TilePicture::Fly: return flyElement(0);
    // Firefly and butterfly cells show the heading the tile table stores for the letter, using the
    // facing pictures rather than the animation frames.
    case TilePicture::Firefly: return fireflyFacingElement(tile->heading);
    case TilePicture::Butterfly: return butterflyFacingElement(tile->heading);
    case TilePicture::Dog:
        // Dog 1 (and the editor's hidden dog 0) is shown as the steered dog.
        return tile->dog <= 1 ? dogElement(DogPose::ActiveIcon) : numberedDogElement(tile->dog);
    }
    // Reached only when the tile's picture value is outside the enum.
    return unknownElement();
}

std::vector<std::string> allThemeElements()
{
    // The ids come in a fixed order, starting with empty. With fourteen tile sets the list holds
    // 135 ids, none repeated, since numbered ids end in digits and named ids end in words.
    std::vector<std::string> ids{emptyElement()};
    // Each of the four tile-set builders runs over every set, giving 56 ids from earth_0 to
    // exit_13.
    for (auto role : {earthElement, stoneElement, steelElement, exitElement})
        for (int set = 0; set < TileSetCount; ++set)
            ids.push_back(role(set));
    for (const auto &id : {diamondElement(), diamondIconElement(), wallElement(), magicWallElement()})
        ids.push_back(id);
    for (int f = 0; f < MagicOverlayFrameCount; ++f)
        ids.push_back(magicOverlayElement(f));
    ids.push_back(magicStoneElement());
    ids.push_back(growingWallElement(false));
    ids.push_back(growingWallElement(true));
    for (int f = 0; f < FourFrameCount; ++f)
        ids.push_back(fireflyElement(f));
    for (Heading h : AllHeadings)
        ids.push_back(fireflyFacingElement(h));
    for (int f = 0; f < FourFrameCount; ++f)
        ids.push_back(butterflyElement(f));
    for (Heading h : AllHeadings)
        ids.push_back(butterflyFacingElement(h));
    for (int f = 0; f < FlyFrameCount; ++f)
        ids.push_back(flyElement(f));
    for (int f = 0; f < FourFrameCount; ++f)
        ids.push_back(amoebaElement(f));
    for (int f = 0; f < FourFrameCount; ++f)
        ids.push_back(slimeElement(f));
    for (int s = 0; s < ExplosionFrameCount; ++s)
        ids.push_back(explosionElement(s));
    // Dead is skipped here and added after the numbered dogs, so the dog ids run poses first, then
    // dog_1 to dog_9, then dog_dead.
    for (DogPose pose : AllDogPoses)
        if (pose != DogPose::Dead)
            ids.push_back(dogElement(pose));
    for (int n = 1; n <= MaxDogNumber; ++n)
        ids.push_back(numberedDogElement(n));
    ids.push_back(dogElement(DogPose::Dead));
    for (const auto &id : {recordMarkElement(), replayMarkElement(), recordBoxElement(), unknownElement(),
                           appIconElement()})
        ids.push_back(id);
    return ids;
}

} // namespace zovuz
