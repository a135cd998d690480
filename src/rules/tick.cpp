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
    if (m_field.ElapsedTime < m_field.TimeLimit && line.size() < 3)
        return false;
    m_replayLine.reset(std::move(line));
    return true;
}

void Engine::explosionPass()
{
    PlayField& f = m_field;
    for (int y = 0; y < f.Height; ++y)
        for (int x = 0; x < f.Width; ++x)
            if (f.obj(x, y) == Obj::Explosion)
                ExplosionStep(x, y);
}

namespace {

// What the main and the final pass do with a cell, by object code, so that the common cells (earth, walls,
// stones at rest) cost one table look-up instead of a chain of tests.
enum CellRole : std::uint8_t {
    Inert = 0,
    Creature = 1,
    SlimeCell = 2,
    GrowsSideways = 3,
    GrowsUpDown = 4,
    AmoebaFood = 5, // empty or earth: the amoeba may grow into it
    AmoebaCell = 6,
    VacatedCell = 7,
};

constexpr std::array<std::uint8_t, 18> RoleTable = [] {
    std::array<std::uint8_t, 18> table{};
    table[Obj::Vacated + 1] = VacatedCell;
    table[Obj::Empty + 1] = AmoebaFood;
    table[Obj::Earth + 1] = AmoebaFood;
    table[Obj::Firefly + 1] = Creature;
    table[Obj::Butterfly + 1] = Creature;
    table[Obj::Fly + 1] = Creature;
    table[Obj::Slime + 1] = SlimeCell;
    table[Obj::GrowingWallH + 1] = GrowsSideways;
    table[Obj::GrowingWallV + 1] = GrowsUpDown;
    table[Obj::Amoeba + 1] = AmoebaCell;
    return table;
}();

std::uint8_t roleOf(int object)
{
    const auto index = static_cast<unsigned>(object + 1);
    return index < RoleTable.size() ? RoleTable[index] : std::uint8_t{Inert};
}

bool besideAmoeba(const PlayField& f, int x, int y)
{
    // One branch for the four neighbours: most cells have no amoeba beside them.
    return (f.obj(x + 1, y) == Obj::Amoeba) | (f.obj(x - 1, y) == Obj::Amoeba) | (f.obj(x, y - 1) == Obj::Amoeba)
           | (f.obj(x, y + 1) == Obj::Amoeba);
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
    const bool leftBlocked = (f.obj(x - 1, y) != Obj::Empty) | (f.obj(x - 1, y + 1) != Obj::Empty);
    const bool rightBlocked = (f.obj(x + 1, y) != Obj::Empty) | (f.obj(x + 1, y + 1) != Obj::Empty);
    return leftBlocked & rightBlocked;
}

} // namespace

void Engine::mainPass()
{
    PlayField& f = m_field;
    f.AmoebaCandidates.clear();
    for (int y = 0; y < f.Height; ++y) {
        for (int x = 0; x < f.Width; ++x) {
            if (f.done(x, y))
                continue;
            // Each test reads the cell afresh: an earlier one may have changed it.
            if (f.fall(x, y) >= Fall::Resting) {
                if (f.fall(x, y) == Fall::Falling)
                    NewGravitace(x, y);
                if (f.fall(x, y) == Fall::Resting && !restingObjectStays(f, x, y))
                    NewGravitace(x, y);
            }
            // At most one of the remaining tests applies: a creature's cell holds the creature or -1 after its
            // move, and slime and growing walls change only the cells beside them.
            const std::uint8_t role = roleOf(f.obj(x, y));
            if (role == Inert)
                continue;
            if (role == AmoebaFood) {
                if (besideAmoeba(f, x, y))
                    f.AmoebaCandidates.push_back(CellPos{x, y});
            } else if (role == Creature) {
                Potvory(x, y);
            } else if (role == SlimeCell) {
                Slime(x, y);
            } else if (role == GrowsSideways) {
                GrowingWallH(x, y);
            } else if (role == GrowsUpDown) {
                GrowingWallV(x, y);
            }
        }
    }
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
    if (f.ElapsedTime >= f.TimeLimit)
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
    for (int y = 0; y < f.Height; ++y) {
        for (int x = 0; x < f.Width; ++x) {
            f.done(x, y) = false;
            std::uint8_t role = roleOf(f.obj(x, y));
            // Most cells: nothing to redraw, no heading to restore.
            if ((role == Inert || role == AmoebaFood) && f.dir(x, y) <= 4)
                continue;
            if (role == SlimeCell)
                PREKR(x, y);
            if (role == AmoebaCell) {
                PREKR(x, y);
                AmoebaFinalStep(x, y);
            }
            // A creature that moved in this tick gets its plain heading back.
            if (f.dir(x, y) > 4 && f.obj(x, y) != Obj::Explosion) {
                f.dir(x, y) = static_cast<std::uint8_t>(f.dir(x, y) / 10);
                PREKR(x, y);
            }
            role = roleOf(f.obj(x, y));
            if (role == VacatedCell) {
                f.obj(x, y) = Obj::Empty;
                PREKR(x, y);
            } else if (role == Creature) {
                // Only a creature can explode on touching a dog or an amoeba.
                ContactTest(x, y);
            }
        }
    }
}

void Engine::clockStep()
{
    PlayField& f = m_field;
    if (f.ElapsedTime < f.TimeLimit) {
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
        m_view.showMessage(Decode(comment), Colours::Cyan);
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
