#pragma once

// Which cells of a row a pass visits. Most cells of a cave cannot act in a given tick (earth and empty space
// with no amoeba beside them, walls, stones resting on something they cannot roll off), and testing them one by
// one costs more than everything else a tick does. The mark functions test eight cells at a time with no
// branches and mark every cell in which the pass may act; the pass then visits the marked cells in reading order
// and tests each afresh, exactly as it would have tested it anyway.
//
// The marks of a row are taken when the pass reaches the row, and rules change cells before the pass gets to
// them. A rule writes only within the three columns around its cell, and whether a cell may act depends only on
// the three columns around it. Most rules only fill empty cells (a creature's step, a growing wall, an object let
// through slime) or change cells already passed, which never lets a cell act that could not: what they put into
// a cell ahead is done for this tick or a creature that has moved. NewGravitace may empty its cell, and an
// explosion it sets off in an edition without stages may empty the cells right of it, so after it the main pass
// also visits x + 1 and x + 2 whatever their marks say. Rows below are marked when the pass gets there.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/play_field.h"

namespace zovuz {

class RowMarks {
public:
    // The widest row, then room for the two cells past its end that a rule at its last cell marks and for the
    // last word that next() reads.
    static constexpr int Size = 96;

    void mark(int x) { m_marks[static_cast<std::size_t>(x)] = 1; }

    // The first marked cell at or after x, or a place at or past the row's end.
    int next(int x) const
    {
        while (x < m_width) {
            std::uint64_t word;
            std::memcpy(&word, m_marks.data() + x, sizeof word);
            if (word != 0)
                return x + lowestMarkedByte(word);
            x += 8;
        }
        return m_width;
    }

private:
    friend void markMainPassCells(const PlayField& f, int y, bool amoebaNear, RowMarks& marks);
    friend void markFinalPassCells(const PlayField& f, int y, RowMarks& marks);

    static int lowestMarkedByte(std::uint64_t word)
    {
        if constexpr (std::endian::native == std::endian::little)
            return std::countr_zero(word) / 8;
        else
            return std::countl_zero(word) / 8;
    }

    static_assert(Size >= MaxFieldWidth + 2 && Size >= MaxFieldWidth - 1 + 8 && Size % 8 == 0);
    std::array<std::uint8_t, Size> m_marks{};
    int m_width = 0;
};

// Marks the cells of row y in which the main pass may act: a loose object that is falling, or resting where it
// can fall or roll; a creature that has not moved in this tick; slime under a resting object with room below it;
// a growing wall with room to grow; earth or empty space beside amoeba (only where `amoebaNear`). Cells done in
// this tick are left out.
void markMainPassCells(const PlayField& f, int y, bool amoebaNear, RowMarks& marks);

// Marks the cells of row y in which the final pass may act: creatures, slime, amoeba, cells a creature has just
// left, and raised headings.
void markFinalPassCells(const PlayField& f, int y, RowMarks& marks);

} // namespace zovuz
