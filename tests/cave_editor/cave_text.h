#pragma once
// Caves drawn as text for the editor tests: rows of tile letters (their lines: caveLine of test_cave.h).

#include "cave/cave_line.h"
#include "cave/cave_record.h"
#include "cave_editor/cave_edit_model.h"
#include "test_cave.h"

#include <string>
#include <vector>

namespace zovuz::test {

using Rows = std::vector<std::string>;

// `top` with each row padded with "." to 19 cells.
inline Rows padded(const Rows& top)
{
    Rows rows = top;
    for (std::string& row : rows)
        row.resize(19, '.');
    return rows;
}

// A 19 x 11 cave whose first rows are `top` (each padded with "." to 19) and the rest ".".
inline Rows smallCave(const Rows& top)
{
    Rows rows = padded(top);
    rows.resize(11, std::string(19, '.'));
    return rows;
}

inline Rows rowsOf(const CaveRecord& cave)
{
    Rows rows;
    for (int y = 0; y < cave.Height; ++y) {
        std::string row;
        for (int x = 0; x < cave.Width; ++x)
            row += cave.cell(x, y);
        rows.push_back(row);
    }
    return rows;
}

// The first `n` rows of the edited cave.
inline Rows topRows(const CaveEditModel& model, std::size_t n)
{
    Rows rows = rowsOf(model.cave());
    rows.resize(std::min(n, rows.size()));
    return rows;
}

// A single click at cell (x, y) with button state b.
inline void click(CaveEditModel& model, int x, int y, int buttons)
{
    model.mouseDown(x, y, buttons);
    model.mouseUp();
}

} // namespace zovuz::test
