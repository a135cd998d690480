#include "theme_names.h"

#include <array>

namespace zovuz {

namespace {

// Wraps n into 0..count-1, also for negative n.
int wrap(int n, int count)
{
    const int r = n % count;
    return r < 0 ? r + count : r;
}

std::string numbered(const char *base, int n, int count)
{
    return std::string(base) + '_' + std::to_string(wrap(n, count));
}

const char *headingName(Heading heading)
{
    switch (heading) {
    case Heading::Down: return "down";
    case Heading::Left: return "left";
    case Heading::Up: return "up";
    case Heading::Right: return "right";
    }
    return "down";
}

constexpr std::array<Heading, 4> AllHeadings{Heading::Down, Heading::Left, Heading::Up, Heading::Right};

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
    return "dog_front";
}

std::string numberedDogElement(int dogNumber)
{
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
    case 0: return emptyElement();
    case 1: return earthElement(tileSet);
    case 2: return stoneElement(tileSet);
    case 3: return diamondElement();
    case 4: return dogElement(DogPose::Front);
    case 5:
    case 12:
    case 13: return wallElement(); // growing walls look like walls in play
    case 6: return fireflyElement(frame);
    case 7: return butterflyElement(frame);
    case 8: return steelElement(tileSet);
    case 9: return frame == 1 ? exitElement(tileSet) : steelElement(tileSet);
    case 10: return amoebaElement(frame);
    case 11: return magicStoneElement();
    case 14: return slimeElement(frame);
    case 15: return flyElement(frame);
    case 16: return explosionElement(frame);
    default: return emptyElement();
    }
}

std::string paletteElement(char tileLetter, int tileSet)
{
    switch (tileLetter) {
    case '.': return emptyElement();
    case ';': return earthElement(tileSet);
    case 'R': return stoneElement(tileSet);
    case 'D': return diamondElement();
    case 'X': return wallElement();
    case 'W': return steelElement(tileSet);
    case 'T': return exitElement(tileSet);
    case 'M': return magicWallElement();
    case 'K': return magicStoneElement();
    case 'A': return amoebaElement(0);
    case 'S': return slimeElement(0);
    case 'E': return growingWallElement(false);
    case 'V': return growingWallElement(true);
    case 'L': return flyElement(0);
    case 'F': return fireflyFacingElement(Heading::Down);
    case 'O': return fireflyFacingElement(Heading::Left);
    case 'P': return fireflyFacingElement(Heading::Up);
    case 'Q': return fireflyFacingElement(Heading::Right);
    case 'U': return butterflyFacingElement(Heading::Down);
    case 'Y': return butterflyFacingElement(Heading::Left);
    case 'Z': return butterflyFacingElement(Heading::Up);
    case 'B': return butterflyFacingElement(Heading::Right);
    case '0':
    case '1': return dogElement(DogPose::ActiveIcon); // dog 1 is shown as the steered dog
    default:
        if (tileLetter >= '2' && tileLetter <= '9')
            return numberedDogElement(tileLetter - '0');
        return unknownElement();
    }
}

std::vector<std::string> allThemeElements()
{
    std::vector<std::string> ids{emptyElement()};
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
