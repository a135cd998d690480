#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zovuz {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

namespace Colours {
inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour Green{0, 255, 0};
inline constexpr Colour Cyan{0, 255, 255};
inline constexpr Colour MagicWall{255, 255, 191};
} // namespace Colours

// What sprite slot 4 (every dog cell on the board) shows.
enum class DogPicture {
    Front, // the normal pose
    Left,
    Right,
    Back,
    Idle1,
    Idle2,
    Idle3,
    Numbered, // numbered dog n (a dog that is not steered)
};

// What a position of the dog panel shows.
enum class PanelPicture {
    ActiveDog,
    Numbered, // numbered dog n
    Dead,
};

// The counters of the status row and the message bar's neighbours.
enum class Counter {
    Time,              // "000"
    DiamondsCollected, // "000"
    DiamondsNeeded,    // "000"
    DiamondValue,      // "00"
    Points,            // "00000"
};

// Sprite slots whose picture the engine changes during play.
namespace Slot {
inline constexpr int Exit = 9;       // frame 0 closed, 1 open
inline constexpr int Firefly = 6;    // frames 0..3
inline constexpr int Butterfly = 7;  // frames 0..3
inline constexpr int Amoeba = 10;    // frames 0..3
inline constexpr int Slime = 14;     // frames 0..3
inline constexpr int Fly = 15;       // frames 0..1
inline constexpr int Explosion = 16; // frames 0..15, the explosion stage
} // namespace Slot

// Everything the engine shows, plays or asks of the player goes through this interface. Texts are code page 1250
// bytes. Every operation is pure, so that a view cannot forget one: the game window implements each, the tests
// record each, and NullGameView (below) does nothing for a view that shows nothing (the command-line tool, the
// benchmarks).
class GameView {
public:
    virtual ~GameView() = default;

    // PREKR: paint cell (x, y) with the picture of sprite slot `objectCode` (never called for -1).
    virtual void paintCell(int x, int y, int objectCode) = 0;
    // Paint the magic-wall overlay frame (0..5) over the upper half of cell (x, y).
    virtual void paintMagicWallOverlay(int x, int y, int frame) = 0;
    // Sprite slot `slot` now holds frame `frame` of its picture set (see Slot).
    virtual void setSpriteFrame(int slot, int frame) = 0;
    // Slot 4 now holds this dog picture (`dogNumber` matters for Numbered).
    virtual void setDogPicture(DogPicture picture, int dogNumber) = 0;
    // Slots 1, 2, 8 and 9 take earth, stone, steel wall and exit of tile set 0..13; the exit shows closed.
    virtual void loadTileSet(int tileSet) = 0;
    // Set-up: the cave's name and description for the start panel.
    virtual void showCaveInfo(const std::string& name, const std::string& description) = 0;
    // The cave picture is resized to width x height cells (set-up).
    virtual void setCaveSize(int width, int height) = 0;
    // The cave picture is placed at (left, top) pixels in the viewport.
    virtual void moveCavePicture(int left, int top) = 0;

    virtual void showMessage(const std::string& text, Colour colour) = 0;
    virtual void showCounter(Counter counter, int value) = 0;

    // Percussion on MIDI channel 9.
    virtual void noteOn(int note, int velocity) = 0;
    virtual void noteOff(int note) = 0;
    // Start of every tick: silence whatever still sounds.
    virtual void silenceNotes() = 0;

    // Dog panel: hidden at set-up, shown `dogCount` cells wide when the cave is played with numbered dogs.
    virtual void hideDogPanel() = 0;
    virtual void showDogPanel(int dogCount) = 0;
    virtual void paintDogPanel(int position, PanelPicture picture, int dogNumber) = 0;

    // The exit opens: the window's frame flashes white.
    virtual void flashFrame() = 0;
    // The idle jolt: the window moves by dy pixels (2 down, then -2 back up within the same tick).
    virtual void shiftWindow(int dy) = 0;
    // Restart area pulse: red level in a game, blue in a replay.
    virtual void setRestartPulse(int level, bool replay) = 0;
    // The recording mark blinks once per recorded tick.
    virtual void toggleRecordMark() = 0;

    // Modal boxes; no tick runs while one is open.
    virtual void showPauseBox() = 0;  // "Je pauza."
    virtual void showWakeUpBox() = 0; // "Vzbuď mě, až se vzbudíš."
    // The comment input box; returns the typed text (empty when cancelled).
    virtual std::string askComment(const std::string& defaultText) = 0;
    // The comment was `excess` characters too long.
    virtual void showCommentTooLong(int excess) = 0;

    // WinGame: the cave was won, or a replay ran out of recorded ticks.
    virtual void winGame() = 0;
};

// A view that shows, plays and asks nothing: a comment asked for is empty.
class NullGameView : public GameView {
public:
    void paintCell(int, int, int) override {}
    void paintMagicWallOverlay(int, int, int) override {}
    void setSpriteFrame(int, int) override {}
    void setDogPicture(DogPicture, int) override {}
    void loadTileSet(int) override {}
    void showCaveInfo(const std::string&, const std::string&) override {}
    void setCaveSize(int, int) override {}
    void moveCavePicture(int, int) override {}
    void showMessage(const std::string&, Colour) override {}
    void showCounter(Counter, int) override {}
    void noteOn(int, int) override {}
    void noteOff(int) override {}
    void silenceNotes() override {}
    void hideDogPanel() override {}
    void showDogPanel(int) override {}
    void paintDogPanel(int, PanelPicture, int) override {}
    void flashFrame() override {}
    void shiftWindow(int) override {}
    void setRestartPulse(int, bool) override {}
    void toggleRecordMark() override {}
    void showPauseBox() override {}
    void showWakeUpBox() override {}
    std::string askComment(const std::string&) override { return {}; }
    void showCommentTooLong(int) override {}
    void winGame() override {}
};

} // namespace zovuz
