#pragma once

// A whole cave drawn as the game shows it right after set-up, for sharing caves as pictures.

#include <QImage>

#include <string_view>

#include "editions/edition.h"

namespace zovuz {

// Sets the cave line up as the game does and draws every cell at `cellSize` pixels.
QImage renderCave(std::string_view caveLine, int cellSize, const Edition& edition);

} // namespace zovuz
