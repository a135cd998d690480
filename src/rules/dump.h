#pragma once

#include <string>

namespace zovuz {

class Engine;

// The state of a cave after its last tick, as `zovuz-tool replay --dump` and `play --dump` print it: the summary
// lines from "ticks:" to "dogs:", then (withGrids) the object grid and the fall grid of the cave. LF line ends.
std::string DumpState(const Engine& engine, bool withGrids);

// The grid character of one cell (shared with the tests' cave drawings).
char DumpCharacter(const Engine& engine, int x, int y);

} // namespace zovuz
