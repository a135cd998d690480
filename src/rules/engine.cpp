#include "rules/engine.h"

#include "cave/cp1250.h"

namespace zovuz {

Engine::Engine(GameView& view, KeyState& keys, RandomSource& generator)
    : m_view(view), m_keys(keys), m_generator(generator), m_nahoda(generator, m_recordBuffer)
{
}

void Engine::PREKR(int x, int y)
{
    const int code = m_field.obj(x, y);
    // A cell a creature has just left has no picture; the final pass paints it once it is empty.
    if (code != Obj::Vacated)
        m_view.paintCell(x, y, code);
}

void Engine::ShowMessage(std::string_view utf8Text, Colour colour)
{
    m_view.showMessage(utf8ToCp1250(utf8Text), colour);
}

void Engine::PlayNote(int note, int velocity)
{
    m_view.noteOn(note, velocity);
    m_view.noteOff(note);
}

} // namespace zovuz
