#include "rules/engine.h"

namespace zovuz {

void Engine::Slime(int, int) {}

} // namespace zovuz
