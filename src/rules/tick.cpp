// One tick of the game timer. The order of the steps is what makes a replay exact: the rules see each other's
// results within the tick, and every draw of Nahoda and every input character comes in a fixed order.
//
//  1 Animace                  9 the dog's step or the idle animation
//  2 silence the drums       10 final pass
//  3 the replay's tick line  11 clock
//  4 explosion pass          12 amoeba speed-up
//  5 main pass               13 the replay's comment
//  6 amoeba growth           14 the recording's end of line
//  7 input                   15 view
//  8 dead dogs               16 restart button pulse

#include <algorithm>
#include <array>
#include <cmath>

#include "cave/kodovani.h"
#include "rules/engine.h"
#include "rules/recording_format.h"
#include "rules/row_marks.h"
#include "rules/row_scan.h"
#include "rules/scramble_adapter.h"

namespace zovuz {

void Engine::Tick()
{
    Animace();
    m_view.silenceNotes();
    if (m_repl && !readReplayLine()) {
        // The recording has no further tick: nothing after the animation runs.
        endReplay();
        return;
    }
    explosionPass();
    mainPass();
    amoebaGrowth();
    inputStep();
    deadDogs();
    const int key = m_field.DirectionKey;
    const bool activeAlive = m_field.activeDog().Alive;
    if (key >= VirtualKey::Left && key <= VirtualKey::Down) {
        if (activeAlive)
            PohybH();
    } else if (activeAlive) {
        idleAnimation();
    }
    finalPass();
    clockStep();
    AmoebaSpeedUp();
    replayComment();
    recordingStep();
    ZornePole();
    restartPulse();
    ++m_ticks;
    // A line that ran out inside the tick is a damaged recording: the replay ends after it.
    if (m_repl && m_replayLine.ranOut())
        endReplay();
}

bool Engine::readReplayLine()
{
    std::string line;
    if (m_replaySource == nullptr || !m_replaySource->nextLine(line) || line.empty())
        return false;
    // Once the time is out a tick reads no input, so a short line is complete then.
    if (!timeIsOut() && line.size() < 3)
        return false;
    m_replayLine.reset(std::move(line));
    return true;
}

namespace {

// Sets of object codes as bit masks (bit code + 1), so that a pass tells the common cells apart with one test.
constexpr std::uint32_t bit(int code) { return 1u << (code + 1); }
constexpr std::uint32_t CreatureCodes = bit(Obj::Firefly) | bit(Obj::Butterfly) | bit(Obj::Fly);

bool isOneOf(int code, std::uint32_t codes)
{
    const auto index = static_cast<unsigned>(code + 1);
    return index < 32 && ((codes >> index) & 1u) != 0;
}

// A loose object at rest stays put when the cell below is occupied and either not rounded or rounded with
// both sides blocked; NewGravitace would do nothing for it. Piles of stones are most of a busy cave, so the
// pass tests this itself before calling.
bool restingObjectStays(const PlayField& f, int x, int y)
{
    if (f.obj(x, y + 1) == Obj::Empty)
        return false;
    if (f.fall(x, y + 1) == Fall::Fixed)
        return true;
    const bool leftBlocked = (f.obj(x - 1, y) != Obj::Empty) || (f.obj(x - 1, y + 1) != Obj::Empty);
    const bool rightBlocked = (f.obj(x + 1, y) != Obj::Empty) || (f.obj(x + 1, y + 1) != Obj::Empty);
    return leftBlocked && rightBlocked;
}

} // namespace

void Engine::explosionPass()
{
    PlayField& f = m_field;
    for (int y = 0; y < f.Height; ++y) {
        const std::int16_t* object = f.ObjectGrid.rowFrom(0, y);
        if (!rowHolds(object, f.Width, Obj::Explosion))
            continue;
        for (int x = 0; x < f.Width; ++x)
            if (object[x] == Obj::Explosion)
                ExplosionStep(x, y);
    }
}

void Engine::mainPass()
{
    PlayField& f = m_field;
    f.AmoebaCandidates.clear();

    // Which rows hold amoeba: only a cell in or beside such a row can become a candidate. No rule of this
    // pass makes new amoeba, so the rows found now cover every candidate.
    std::array<bool, MaxFieldHeight + 2> amoebaInRow{}; // index y + 1
    for (int y = 0; y < f.Height; ++y)
        amoebaInRow[static_cast<std::size_t>(y + 1)] = rowHolds(f.ObjectGrid.rowFrom(0, y), f.Width, Obj::Amoeba);

    RowMarks marks;
    for (int y = 0; y < f.Height; ++y) {
        const auto row = static_cast<std::size_t>(y + 1);
        const bool amoebaNear = amoebaInRow[row - 1] || amoebaInRow[row] || amoebaInRow[row + 1];
        markMainPassCells(f, y, amoebaNear, marks);
        for (int x = marks.next(0); x < f.Width; x = marks.next(x + 1)) {
            if (mainPassCell(x, y, amoebaNear)) {
                // The cell may have been emptied, or an explosion may have emptied the cells right of it.
                marks.mark(x + 1);
                marks.mark(x + 2);
            }
        }
    }
}

bool Engine::mainPassCell(int x, int y, bool amoebaNear)
{
    PlayField& f = m_field;
    if (f.done(x, y))
        return false;
    // Each test reads the cell afresh: an earlier one may have changed it.
    bool gravityRan = false;
    if (f.fall(x, y) == Fall::Falling) {
        NewGravitace(x, y);
        gravityRan = true;
    }
    if (f.fall(x, y) == Fall::Resting && !restingObjectStays(f, x, y)) {
        NewGravitace(x, y);
        gravityRan = true;
    }
    // At most one of the remaining tests applies: a creature's cell holds the creature or -1 after its move, and
    // slime and growing walls change only the cells beside them.
    const int o = f.obj(x, y);
    if (o == Obj::Empty || o == Obj::Earth) {
        if (amoebaNear
            && (f.obj(x + 1, y) == Obj::Amoeba || f.obj(x - 1, y) == Obj::Amoeba || f.obj(x, y - 1) == Obj::Amoeba
                || f.obj(x, y + 1) == Obj::Amoeba))
            f.AmoebaCandidates.push_back(CellPos{x, y});
    } else if (isOneOf(o, CreatureCodes)) {
        Potvory(x, y);
    } else if (o == Obj::Slime) {
        Slime(x, y);
    } else if (o == Obj::GrowingWallH) {
        GrowingWallH(x, y);
    } else if (o == Obj::GrowingWallV) {
        GrowingWallV(x, y);
    }
    return gravityRan;
}

void Engine::amoebaGrowth()
{
    PlayField& f = m_field;
    // Drawn in every tick, with amoeba in the cave or not.
    const int r = Nahoda(f.AmoebaState == 1 ? 4 : 32);
    if (r == 1 && !f.AmoebaCandidates.empty()) {
        const int k = Nahoda(static_cast<double>(f.AmoebaCandidates.size()));
        const CellPos cell = f.AmoebaCandidates[static_cast<std::size_t>(k - 1)];
        f.obj(cell.x, cell.y) = Obj::Amoeba;
        PREKR(cell.x, cell.y);
    }
}

void Engine::inputStep()
{
    PlayField& f = m_field;
    // Once the time is out no input is taken (a recording holds none): the last input stays in force.
    if (timeIsOut())
        return;
    if (!m_repl) {
        Klavesy();
        return;
    }
    const ReplayLine::Input input = m_replayLine.takeInput();
    f.DirectionKey = input.direction;
    f.ActionKey = input.action;
    const int dog = input.dog;
    if (dog < 1 || dog > MaxDogs || dog == f.ActiveDog)
        return;
    if (f.MultiDog && dog <= f.DogCount && !f.Dogs[static_cast<std::size_t>(dog)].Alive) {
        // Only a Tab search that found no live dog leaves a dead dog active: it stopped on the dog the line
        // names and switched the several-dogs mode off. Switching by number would do neither.
        f.ActiveDog = dog;
        f.MultiDog = false;
        return;
    }
    ZmenitPsa(10 * dog);
}

void Engine::deadDogs()
{
    PlayField& f = m_field;
    for (int n = 1; n <= f.DogCount; ++n) {
        DogRecord& dog = f.Dogs[static_cast<std::size_t>(n)];
        if (f.obj(dog.X, dog.Y) != Obj::Dog) {
            dog.Alive = false;
            m_view.paintDogPanel(n - 1, PanelPicture::Dead, n);
        }
    }
}

void Engine::finalPass()
{
    PlayField& f = m_field;
    f.AmoebaCount = 0;
    RowMarks marks;
    for (int y = 0; y < f.Height; ++y) {
        // The pass clears each cell's mark as it reaches it: of the cells an explosion started here marks, those
        // already passed (the row above, the left neighbour, the centre) stay marked for the next tick's main
        // pass, and the others are cleared when the pass gets to them. Only a creature's contact test starts an
        // explosion in this pass, so the row is cleared at once, and the cell right of a visited cell again
        // after the visit.
        bool* done = f.DoneGrid.rowFrom(0, y);
        std::fill(done, done + f.Width, false);
        markFinalPassCells(f, y, marks);
        for (int x = marks.next(0); x < f.Width; x = marks.next(x + 1)) {
            finalPassCell(x, y);
            if (x + 1 < f.Width)
                done[x + 1] = false;
        }
    }
}

void Engine::finalPassCell(int x, int y)
{
    PlayField& f = m_field;
    std::int16_t& object = f.obj(x, y);
    std::uint8_t& dir = f.dir(x, y);
    if (object == Obj::Slime)
        PREKR(x, y);
    if (object == Obj::Amoeba) {
        PREKR(x, y);
        AmoebaFinalStep(x, y);
    }
    // A creature that moved in this tick gets its plain heading back.
    if (dir > 4 && object != Obj::Explosion) {
        dir = static_cast<std::uint8_t>(dir / 10);
        PREKR(x, y);
    }
    if (object == Obj::Vacated) {
        object = Obj::Empty;
        PREKR(x, y);
    } else if (isOneOf(object, CreatureCodes)) {
        // Only a creature can explode on touching a dog or an amoeba.
        ContactTest(x, y);
    }
}

void Engine::clockStep()
{
    PlayField& f = m_field;
    if (!timeIsOut()) {
        f.ElapsedTime += 0.1;
        // The last addition may carry the clock just past the limit; the label never shows a negative time.
        const int left = std::max(0, static_cast<int>(std::floor(f.TimeLimit - f.ElapsedTime)));
        if (left != m_shownTime) {
            m_shownTime = left;
            m_view.showCounter(Counter::Time, left);
        }
    } else if (m_shownTime != 0) {
        m_shownTime = 0;
        m_view.showCounter(Counter::Time, 0);
    }
}

void Engine::replayComment()
{
    if (!m_repl)
        return;
    const std::string comment = m_replayLine.takeComment();
    if (!comment.empty())
        m_view.showMessage(Decode(comment), ReplayCommentColour);
}

void Engine::recordingStep()
{
    if (m_repl || !m_recordBoxTicked)
        return;
    m_view.toggleRecordMark();
    if (m_keys.query(VirtualKey::K))
        takeComment();
    m_recordBuffer += ' ';
    m_recordBuffer += LineEndText;
}

void Engine::takeComment()
{
    constexpr std::size_t MaxComment = 45;
    std::string typed;
    for (;;) {
        ProjedKlv();
        typed = m_view.askComment(typed);
        if (typed.size() <= MaxComment) {
            if (!typed.empty()) {
                GeneratorScramble scramble(m_generator);
                m_recordBuffer += Encode(typed, scramble);
            }
            ProjedKlv();
            return;
        }
        m_view.showCommentTooLong(static_cast<int>(typed.size() - MaxComment));
    }
}

void Engine::restartPulse()
{
    m_restartPhase = m_restartPhase + 1 > 15 ? 0 : m_restartPhase + 1;
    const int level = m_restartPhase <= 7 ? 87 + 24 * m_restartPhase : 447 - 24 * m_restartPhase;
    m_view.setRestartPulse(level, m_repl);
}

} // namespace zovuz
