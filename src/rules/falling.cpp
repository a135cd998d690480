#include "rules/engine.h"

namespace zovuz {

void Engine::NewGravitace(int, int) {}

void Engine::Dopad(int, int) {}

void Engine::ClearField(int ix, int iy)
{
    m_field.obj(ix, iy) = Obj::Empty;
    m_field.fall(ix, iy) = Fall::Fixed;
    PREKR(ix, iy);
}

} // namespace zovuz
