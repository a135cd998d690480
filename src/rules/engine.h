#pragma once

// The running cave: the play field, the tick and every cave rule.
//
// The rules are member functions of Engine, implemented in one file per group:
//   engine.cpp, tick.cpp, set_up.cpp, dog.cpp, keyboard.cpp, animation.cpp, view_arithmetic.cpp
//                         - the engine itself: set-up, the tick's passes in their order, the dog, input,
//                           Nahoda, animation state, the view
//   falling.cpp           - NewGravitace, Dopad, ClearField (including the magic wall's conversion)
//   explosions.cpp        - Exploze and the explosion step of the tick's first pass
//   creatures.cpp         - Potvory, MouchaS and the contact test of the final pass
//   slime.cpp             - Slime
//   growing_walls.cpp     - GrowingWallH, GrowingWallV
//   amoeba.cpp            - AmoebaFinalStep, AmoebaSpeedUp
//   win_countdown.cpp     - the count-down after a win (restart_cost.h beside it: what a restart costs)
//   engine_snapshot.cpp   - snapshots of the running cave for a search, and the hash of a position
// falling.cpp, explosions.cpp, creatures.cpp, slime.cpp, growing_walls.cpp and amoeba.cpp belong to the rules
// of moving objects and are written separately from the rest of the engine; they need no headers of their own.
//
// What a rule may use: the play field `m_field` (read and write it directly), `Nahoda(n)` for every random
// decision, `PREKR(x, y)` to redraw a cell it changed, `ShowMessage(message)` for a message of the table in
// messages.h, `PlayNote(drum)` for a drum note of the table in notes.h (note-on and note-off), `setSpriteFrame(slot, frame)`,
// `replayLineRanOut()` (a replayed line ran out: MouchaS then takes the lowest marked direction instead of
// drawing again), and the edition's flags in `m_edition` (e.g.
// `m_edition.stagedExplosions`). Each rule asserts what it is given at its entry (a cell inside the cave, a
// dog's number, a draw's range). The rules are private: the window drives the engine and asks it questions, and
// the tests reach a single rule through EngineProbe.
//
// The tick runs in this order (tick.cpp): Animace; silence notes; replay line; explosion pass (ExplosionStep
// on every code 16); main pass (NewGravitace on FallGrid 3, again on FallGrid 2, Potvory on 15/7/6, Slime on 14,
// GrowingWallH on 12, GrowingWallV on 13, amoeba candidate); amoeba growth; input; dead dogs; PohybH or idle;
// final pass (redraw slime, clear DoneGrid, redraw amoeba + AmoebaFinalStep, restore headings, empty -1 cells,
// ContactTest); clock; AmoebaSpeedUp; replay comment; recording; ZornePole; restart pulse.
// For speed the main and final passes visit only the cells of a row that may act (row_marks.h), and call a rule
// only where it can act: NewGravitace is skipped for a resting object whose cell below is occupied and not
// rounded, or rounded with both sides blocked; Potvory, Slime and the growing walls are called by object code;
// ContactTest only on creatures. The final pass clears DoneGrid row by row and relies on Exploze being the only
// rule that marks cells during that pass.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cave/game_file.h"
#include "editions/edition.h"
#include "rules/game_view.h"
#include "rules/key_state.h"
#include "rules/messages.h"
#include "rules/notes.h"
#include "rules/nahoda.h"
#include "rules/play_field.h"
#include "rules/random_source.h"
#include "rules/replay_line.h"

namespace zovuz {

class Engine {
public:
    Engine(GameView& view, KeyState& keys, RandomSource& generator, const Edition& edition);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- driving the engine (the game window, the tool, the tests) ---

    // Builds the play field from a cave line (unscrambled, code page 1250) and waits for Start. In a game it
    // starts a new recording buffer with the scrambled line.
    void PaintCave(std::string_view caveLine);
    // Replay mode: the following set-up records nothing and every tick reads its line from the replay source.
    void setReplay(bool replay);
    // Starts the replay of a recording: points from 0, replay mode, and the set-up of its (scrambled) cave line.
    class ReplaySource;
    void Replay(std::string_view scrambledCaveLine, ReplaySource& source);
    bool replaying() const { return m_repl; }
    // The record box: ticked, every tick line ends with a blank and CR LF and K asks for a comment.
    void setRecording(bool recording) { m_recordBoxTicked = recording; }
    bool recording() const { return m_recordBoxTicked; }
    // The Start button: jumps the view to the active dog, starts the tick and greets the player.
    void Start();
    // One tick of the game timer.
    void Tick();
    // The game timer runs: from Start until the dog enters the exit, the replay ends or the next set-up.
    bool running() const { return m_running; }
    // A dog entered the open exit.
    bool won() const { return m_won; }
    // Ticks run since Start (the tick that ended a replay in its replay step not counted).
    long ticks() const { return m_ticks; }

    // Recording: the text collected so far (cave line, then the tick lines).
    const std::string& RecordBuffer() const { return m_recordBuffer; }
    // The recording file as WinGame saves it (the buffer at the win, and CR LF); empty before a win.
    const std::string& savedRecording() const { return m_savedRecording; }
    // The replay's source of tick lines: returns false at the end of the recording.
    class ReplaySource {
    public:
        virtual ~ReplaySource() = default;
        virtual bool nextLine(std::string& line) = 0;
    };
    void setReplaySource(ReplaySource* source) { m_replaySource = source; }

    // Messages on cells, as 0.9 game files carry them: given after PaintCave, which drops those of the cave
    // before. A dog that steps onto such a cell shows its text; once, unless it is shown every time.
    void setCellMessages(std::vector<CellMessage> messages);

    // Cell size in pixels for the view arithmetic (50 unless set).
    void setCellSize(int pixels);
    int idleft(int HX) const;
    int idtop(int HY) const;
    int viewLeft() const { return m_left; }
    int viewTop() const { return m_top; }

    // --- what the window asks and sets between ticks ---

    // The running cave, to read.
    const PlayField& field() const { return m_field; }
    // The player's points, carried from cave to cave; set before a cave starts, and shown.
    int points() const { return m_field.Body; }
    void setPoints(long long points);
    // Dogs still alive; the dog in the exit counts.
    int liveDogCount() const;
    // The clock has reached the cave's time limit: no input is taken any more.
    bool timeIsOut() const { return !(m_field.ElapsedTime < m_field.TimeLimit); }
    // The number the time label shows: whole seconds left, counted down after a win.
    int shownTime() const { return m_shownTime; }
    // The count-down after a win (win_countdown.cpp). The points each of its steps pays, fixed at the win.
    int countdownBonus() const { return m_countdownBonus; }
    // One step: the time shown loses a second and the points gain the bonus, with the edition's beat. False,
    // changing nothing, once no second is left.
    bool payCountdownSecond();

    // --- a search that tries one move after another from the same moment (the solver) ---

    // Copies the running cave between ticks, and back (engine_snapshot.h says what a snapshot holds).
    class Snapshot;
    void saveState(Snapshot& into) const;
    void restoreState(const Snapshot& from);
    // What the cave looks like and will do, hashed: every cell of the four grids, the dogs, the diamonds
    // collected, the active dog, the exit, amoeba and magic wall, the keys in force and a win; not the clock.
    // Moments with the same hash are taken for the same position.
    std::uint64_t positionHash() const;

private:
    friend class EngineProbe; // the tests' one way to the rule steps and the writable play field

    // --- what the rules use ---

    int Nahoda(double outcomes);
    bool replayLineRanOut() const { return m_nahoda.ranOut(); }
    void PREKR(int x, int y);
    void ShowMessage(Message message);
    void ShowMessage(std::string_view utf8Text, Colour colour);
    void PlayNote(Drum drum);
    void setSpriteFrame(int slot, int frame) { m_view.setSpriteFrame(slot, frame); }

    // Player and dogs.
    void Klavesy();
    void ProjedKlv();
    void PohybH();
    void ZmenitPsa(int Kam);

    // Falling and rolling (falling.cpp).
    void NewGravitace(int ix, int iy);
    void Dopad(int ix, int iy);
    void ClearField(int ix, int iy);
    void moveLooseObject(int ax, int ay, int bx, int by);
    bool rollSideways(int ix, int iy);
    // Explosions (explosions.cpp): start a 3 x 3 explosion; advance one exploding cell (code 16).
    void Exploze(int EXX, int EXY);
    void ExplosionStep(int x, int y);
    // Creatures (creatures.cpp): move the creature in the cell; choose a fly's direction; final-pass contact test
    // (a creature beside a dog or an amoeba explodes).
    void Potvory(int ix, int iy);
    int MouchaS(int ix, int iy, int Sm);
    void ContactTest(int x, int y);
    // Slime (slime.cpp).
    void Slime(int ix, int iy);
    // Growing walls (growing_walls.cpp): 12 grows left then right, 13 up then down.
    void GrowingWallH(int x, int y);
    void GrowingWallV(int x, int y);
    void growInto(int x, int y, int wall);
    // Amoeba (amoeba.cpp): the final pass's rule for one amoeba cell (after the tick redrew it), and the
    // speed-up at the end of the tick. The candidate list and the growth draw belong to the tick.
    void AmoebaFinalStep(int x, int y);
    void AmoebaSpeedUp();

    // The tick's parts, in their order (tick.cpp).
    void Animace();
    bool readReplayLine();
    void explosionPass();
    void mainPass();
    bool mainPassCell(int x, int y, bool amoebaNear); // true when NewGravitace ran for the cell
    void amoebaGrowth();
    void inputStep();
    void deadDogs();
    void idleAnimation();
    void finalPass();
    void finalPassCell(int x, int y);
    void clockStep();
    void replayComment();
    void recordingStep();
    void takeComment();
    void ZornePole();
    void restartPulse();
    void WinGame();
    void payExtraDogBonus();
    void endReplay();
    void showCellMessage(int x, int y);
    void showDogPicture(DogPicture picture, int dogNumber = 0);

    PlayField m_field;
    const Edition& m_edition;
    GameView& m_view;
    KeyState& m_keys;
    RandomSource& m_generator;
    std::string m_recordBuffer;
    std::string m_savedRecording;
    ReplayLine m_replayLine;
    RecordedRandom m_nahoda;
    ReplaySource* m_replaySource = nullptr;
    std::vector<CellMessage> m_cellMessages; // at most one per cell

    bool m_repl = false;
    bool m_recordBoxTicked = false;
    bool m_running = false;
    bool m_won = false;
    bool m_winGameCalled = false;
    long m_ticks = 0;

    // Input rule: consecutive polls each arrow key (1 left .. 4 down) was found pressed.
    int m_keyHold[5] = {};

    // Animation counters, never reset.
    int m_fourFrame = 0;
    int m_eightStep = 0;
    int m_exitBlink = 0;
    int m_restartPhase = 0;
    int m_shownTime = 0; // the number in the time label
    int m_countdownBonus = 0;

    // View arithmetic, in pixels.
    int m_cellSize = 50;
    int m_left = 0;
    int m_top = 0;
};

} // namespace zovuz
