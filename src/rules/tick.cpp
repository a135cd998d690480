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

void Engine::mainPass()
{
    PlayField& f = m_field;
    f.AmoebaCandidates.clear();
    for (int y = 0; y < f.Height; ++y) {
        for (int x = 0; x < f.Width; ++x) {
            if (f.done(x, y))
                continue;
            // Each test reads the cell afresh: an earlier one may have changed it.
            if (f.fall(x, y) == Fall::Falling)
                NewGravitace(x, y);
            if (f.fall(x, y) == Fall::Resting)
                NewGravitace(x, y);
            int o = f.obj(x, y);
            if (o == Obj::Fly || o == Obj::Butterfly || o == Obj::Firefly)
                Potvory(x, y);
            if (f.obj(x, y) == Obj::Slime)
                Slime(x, y);
            if (f.obj(x, y) == Obj::GrowingWallH)
                GrowingWallH(x, y);
            if (f.obj(x, y) == Obj::GrowingWallV)
                GrowingWallV(x, y);
            o = f.obj(x, y);
            if ((o == Obj::Empty || o == Obj::Earth)
                && (f.obj(x + 1, y) == Obj::Amoeba || f.obj(x - 1, y) == Obj::Amoeba
                    || f.obj(x, y - 1) == Obj::Amoeba || f.obj(x, y + 1) == Obj::Amoeba))
                f.AmoebaCandidates.push_back({x, y});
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
    if (input.dog >= 1 && input.dog <= MaxDogs && input.dog != f.ActiveDog)
        ZmenitPsa(10 * input.dog);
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
            if (f.obj(x, y) == Obj::Slime)
                PREKR(x, y);
            f.done(x, y) = false;
            if (f.obj(x, y) == Obj::Amoeba) {
                PREKR(x, y);
                AmoebaFinalStep(x, y);
            }
            // A creature that moved in this tick gets its plain heading back.
            if (f.obj(x, y) != Obj::Explosion && f.dir(x, y) > 4) {
                f.dir(x, y) = static_cast<std::uint8_t>(f.dir(x, y) / 10);
                PREKR(x, y);
            }
            if (f.obj(x, y) == Obj::Vacated) {
                f.obj(x, y) = Obj::Empty;
                PREKR(x, y);
            }
            ContactTest(x, y);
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
