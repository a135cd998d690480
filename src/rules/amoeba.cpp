#include "rules/engine.h"

namespace zovuz {

void Engine::AmoebaFinalStep(int, int) {}

void Engine::AmoebaSpeedUp() {}

} // namespace zovuz
