#include "rules/engine.h"

namespace zovuz {

void Engine::Exploze(int, int) {}

void Engine::ExplosionStep(int, int) {}

} // namespace zovuz
