#pragma once

// The one table from picture roles to the element ids of the SVG theme
// (assets/theme/zovuz.svg). Every window that draws a cave, a sprite slot, the
// dog panel, a status icon or an editor palette entry asks here for the name.
// Plain C++: the pure layers and the tests use it without Qt.

#include <string>
#include <vector>

#include "cave/object_codes.h"

namespace zovuz {

constexpr int TileSetCount = 14;
constexpr int FourFrameCount = 4;       // firefly, butterfly, amoeba and slime cycles
constexpr int FlyFrameCount = 2;
constexpr int ExplosionFrameCount = 16; // four kinds of four stages
constexpr int MagicOverlayFrameCount = 6;
constexpr int MagicOverlayWornOut = 5;  // the frame left on a magic wall that stopped working
constexpr int MaxDogNumber = 9;

// The dog pictures of sprite slot 4 and the dog panel.
enum class DogPose {
    Front,      // the normal pose, seen from the front
    Left,
    Right,
    Back,       // seen from behind (walking up)
    Idle1,      // happy panting
    Idle2,      // drowsy
    Idle3,      // asleep
    ActiveIcon, // the steered dog in the dog panel
    Dead,
};

// A tile set outside 0..13 (a hand-made cave line can carry one) is drawn with
// set tileSet mod 14, so no cave can ask for a picture that does not exist.
// Frame numbers wrap around their cycle in the same way.
std::string emptyElement();
std::string earthElement(int tileSet);
std::string stoneElement(int tileSet);
std::string steelElement(int tileSet);
std::string exitElement(int tileSet); // the open exit; a closed exit is drawn as steel

std::string diamondElement();
std::string diamondIconElement(); // status bars and the editor's property strip
std::string wallElement();        // also the growing walls in play
std::string magicWallElement();   // the editor's palette picture
std::string magicOverlayElement(int frame); // 100 x 50: the upper half of a cell
std::string magicStoneElement();
std::string growingWallElement(bool vertical); // the editor's palette pictures

std::string fireflyElement(int frame);
std::string butterflyElement(int frame);
std::string flyElement(int frame);
std::string amoebaElement(int frame);
std::string slimeElement(int frame);
std::string explosionElement(int stage);

// The editor's palette pictures of a creature turned to its starting heading.
std::string fireflyFacingElement(Heading heading);
std::string butterflyFacingElement(Heading heading);

std::string dogElement(DogPose pose);
std::string numberedDogElement(int dogNumber); // 1..9, clamped

std::string recordMarkElement();
std::string replayMarkElement();
std::string recordBoxElement(); // the start panel's record toggle
std::string unknownElement();   // a cell letter without a picture of its own
std::string appIconElement();

// The picture of sprite slot `slot` (object codes Obj::Empty..Obj::Explosion). `frame` picks the
// frame of animated slots (firefly, butterfly, amoeba, slime, fly, explosion)
// and, for the exit slot 9, 0 closed or 1 open. The dog slot gives the normal
// pose; the window changes it as the dog moves. Unknown slots give empty.
std::string spriteElement(int slot, int frame, int tileSet);

// The cave editor's picture for a cell letter, as the tile table (cave/tiles.h)
// gives it; a byte that is no tile letter gives unknownElement().
std::string paletteElement(char tileLetter, int tileSet);

// Every id of the theme, each once, for the tests and the contact sheet.
std::vector<std::string> allThemeElements();

} // namespace zovuz
