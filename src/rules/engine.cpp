#include "rules/engine.h"

#include <algorithm>
#include <cassert>

#include "cave/cp1250.h"
#include "cave/kodovani.h"
#include "rules/recording_format.h"
#include "rules/win_countdown.h"

namespace zovuz {

Engine::Engine(GameView& view, KeyState& keys, RandomSource& generator, const Edition& edition)
    : m_edition(edition), m_view(view), m_keys(keys), m_generator(generator), m_nahoda(generator, m_recordBuffer)
{
}

void Engine::setReplay(bool replay)
{
    m_repl = replay;
    m_nahoda.replayFrom(replay ? &m_replayLine : nullptr);
}

void Engine::Replay(std::string_view scrambledCaveLine, ReplaySource& source)
{
    m_field.Body = 0;
    setReplay(true);
    m_replaySource = &source;
    PaintCave(Decode(scrambledCaveLine));
}

int Engine::Nahoda(double outcomes)
{
    // The amoeba's draw among its candidates is the largest: one outcome per cell of the largest cave.
    assert(outcomes >= 1 && outcomes <= MaxFieldWidth * MaxFieldHeight);
    return m_nahoda(outcomes);
}

void Engine::PREKR(int x, int y)
{
    assert(m_field.inside(x, y));
    const int code = m_field.obj(x, y);
    // A cell a creature has just left has no picture; the final pass paints it once it is empty.
    if (code != Obj::Vacated)
        m_view.paintCell(x, y, code);
}

void Engine::ShowMessage(Message message)
{
    const MessageLook look = messageLook(m_edition, message, m_field.DogCount);
    if (!look.text.empty())
        ShowMessage(look.text, look.colour);
}

void Engine::ShowMessage(std::string_view utf8Text, Colour colour)
{
    m_view.showMessage(utf8ToCp1250(utf8Text), colour);
}

void Engine::PlayNote(Drum drum)
{
    if (!m_edition.sound)
        return;
    m_view.noteOn(drum.note, drum.velocity);
    m_view.noteOff(drum.note);
}

void Engine::showDogPicture(DogPicture picture, int dogNumber)
{
    m_view.setDogPicture(picture, dogNumber);
}

void Engine::WinGame()
{
    if (m_winGameCalled)
        return;
    m_winGameCalled = true;
    if (m_won && m_edition.extraDogBonus != 0)
        payExtraDogBonus();
    if (m_recordBoxTicked && !m_repl) {
        m_savedRecording = m_recordBuffer;
        m_savedRecording += LineEndText;
    }
    m_countdownBonus = zovuz::countdownBonus(m_edition, liveDogCount());
    m_view.winGame();
}

void Engine::payExtraDogBonus()
{
    // The dog that reached the exit is alive: the others each pay.
    m_field.Body += m_edition.extraDogBonus * (liveDogCount() - 1);
    m_view.showCounter(Counter::Points, m_field.Body);
}

int Engine::liveDogCount() const
{
    const PlayField& f = m_field;
    int liveDogs = 0;
    for (int n = 1; n <= f.DogCount; ++n)
        liveDogs += f.Dogs[static_cast<std::size_t>(n)].Alive ? 1 : 0;
    return liveDogs;
}

void Engine::setPoints(long long points)
{
    // The play field keeps the points in an int; beyond its range they stop instead of wrapping around.
    constexpr long long Limit = 2'000'000'000;
    m_field.Body = static_cast<int>(std::clamp(points, -Limit, Limit));
    m_view.showCounter(Counter::Points, m_field.Body);
}

void Engine::endReplay()
{
    m_running = false;
    WinGame();
}

} // namespace zovuz
