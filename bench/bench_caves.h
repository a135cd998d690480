#pragma once

#include <string>

namespace zovuz::bench {

// An 80 x 50 cave in which everything moves: amoeba, fireflies, butterflies, flies, stones and diamonds
// over holes, slime, growing walls, and magic walls with stones falling onto them.
std::string busyCaveLine();

} // namespace zovuz::bench
