#pragma once
// Counting letters in the edited cave, and the statistics report of the Editace menu.

#include "cave/cave_record.h"
#include "cave_editor/palette.h"

#include <array>
#include <string>

namespace zovuz {

// How many cells inside the cave hold `letter`.
int NuOfOb(const CaveRecord& cave, char letter);

// The report "V této komnatě se nachází :" with one line per reported entry,
// counting for each entry the letter it holds now (`letters`, indexed by
// entry). UTF-8, lines ended by CR LF.
std::string statisticsText(const CaveRecord& cave, const std::array<char, PaletteSize>& letters);

} // namespace zovuz
