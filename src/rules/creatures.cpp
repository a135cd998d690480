#include "rules/engine.h"

namespace zovuz {

void Engine::Potvory(int, int) {}

int Engine::MouchaS(int, int, int) { return 1; }

void Engine::ContactTest(int, int) {}

} // namespace zovuz
