#include "rules/engine.h"

namespace zovuz {

void Engine::GrowingWallH(int, int) {}

void Engine::GrowingWallV(int, int) {}

} // namespace zovuz
