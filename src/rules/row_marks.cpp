#include "rules/row_marks.h"

#include <algorithm>

namespace zovuz {

namespace {

// Sixteen cells side by side, one byte each. Object codes (-1 to 16), fall states and headings all fit a byte. A
// comparison gives all ones in a lane where it holds.
using Lanes = std::int8_t __attribute__((vector_size(16)));
using ByteLanes = std::uint8_t __attribute__((vector_size(16)));
using ObjectLanes = std::int16_t __attribute__((vector_size(32)));
constexpr int LaneCount = 16;

Lanes objects(const std::int16_t* cells)
{
    ObjectLanes lanes;
    std::memcpy(&lanes, cells, sizeof lanes);
    return __builtin_convertvector(lanes, Lanes);
}

ByteLanes bytes(const void* cells)
{
    ByteLanes lanes;
    std::memcpy(&lanes, cells, sizeof lanes);
    return lanes;
}

// Sixteen cells of row y from column x on, with what is around them.
struct Neighbourhood {
    Lanes object, left, right, above, below, belowLeft, belowRight;
    ByteLanes fall, fallAbove, fallBelow, heading, done;

    Neighbourhood(const PlayField& f, int x, int y)
    {
        const std::int16_t* row = f.ObjectGrid.rowFrom(x, y);
        const std::int16_t* rowBelow = f.ObjectGrid.rowFrom(x, y + 1);
        object = objects(row);
        left = objects(row - 1);
        right = objects(row + 1);
        above = objects(f.ObjectGrid.rowFrom(x, y - 1));
        below = objects(rowBelow);
        belowLeft = objects(rowBelow - 1);
        belowRight = objects(rowBelow + 1);
        fall = bytes(f.FallGrid.rowFrom(x, y));
        fallAbove = bytes(f.FallGrid.rowFrom(x, y - 1));
        fallBelow = bytes(f.FallGrid.rowFrom(x, y + 1));
        heading = bytes(f.DirGrid.rowFrom(x, y));
        static_assert(sizeof(bool) == 1);
        done = bytes(f.DoneGrid.rowFrom(x, y));
    }
};

// Stores test(x) for the row's cells from x on, sixteen at a time; the last sixteen overlap the ones before
// where the width is not a multiple of sixteen. A row too narrow for that is marked whole. The places past the
// row's end are cleared.
template <typename Test>
void markRow(int width, std::array<std::uint8_t, RowMarks::Size>& marks, Test test)
{
    std::fill(marks.begin() + width, marks.end(), std::uint8_t{0});
    if (width < LaneCount) {
        std::fill(marks.begin(), marks.begin() + width, std::uint8_t{1});
        return;
    }
    for (int x = 0;; x += LaneCount) {
        x = std::min(x, width - LaneCount);
        const Lanes mask = test(x);
        std::memcpy(marks.data() + x, &mask, sizeof mask);
        if (x == width - LaneCount)
            return;
    }
}

} // namespace

void markMainPassCells(const PlayField& f, int y, bool amoebaNear, RowMarks& marks)
{
    marks.m_width = f.Width;
    markRow(f.Width, marks.m_marks, [&](int x) {
        const Neighbourhood c(f, x, y);
        // What NewGravitace needs: a falling object, or a resting one whose cell below is empty or rounded with
        // a way past it on one side.
        const Lanes stays =
            (c.below != Obj::Empty)
            & ((c.fallBelow == Fall::Fixed)
               | (((c.left != Obj::Empty) | (c.belowLeft != Obj::Empty))
                  & ((c.right != Obj::Empty) | (c.belowRight != Obj::Empty))));
        const Lanes loose = (c.fall == Fall::Falling) | ((c.fall == Fall::Resting) & ~stays);
        const Lanes creature = ((c.object == Obj::Firefly) | (c.object == Obj::Butterfly) | (c.object == Obj::Fly))
                               & (c.heading >= 1) & (c.heading <= 4);
        const Lanes slime = (c.object == Obj::Slime) & (c.below == Obj::Empty) & (c.fallAbove == Fall::Resting);
        const Lanes growing = ((c.object == Obj::GrowingWallH) & ((c.left == Obj::Empty) | (c.right == Obj::Empty)))
                              | ((c.object == Obj::GrowingWallV) & ((c.above == Obj::Empty) | (c.below == Obj::Empty)));
        Lanes acts = loose | creature | slime | growing;
        if (amoebaNear)
            acts |= ((c.object == Obj::Empty) | (c.object == Obj::Earth))
                    & ((c.left == Obj::Amoeba) | (c.right == Obj::Amoeba) | (c.above == Obj::Amoeba)
                       | (c.below == Obj::Amoeba));
        return acts & (c.done == 0);
    });
}

void markFinalPassCells(const PlayField& f, int y, RowMarks& marks)
{
    marks.m_width = f.Width;
    markRow(f.Width, marks.m_marks, [&](int x) {
        const Lanes object = objects(f.ObjectGrid.rowFrom(x, y));
        const ByteLanes heading = bytes(f.DirGrid.rowFrom(x, y));
        return (object == Obj::Firefly) | (object == Obj::Butterfly) | (object == Obj::Fly) | (object == Obj::Slime)
               | (object == Obj::Amoeba) | (object == Obj::Vacated) | (heading > 4);
    });
}

} // namespace zovuz
