#pragma once

#include <array>
#include <cassert>

namespace zovuz {

// A fixed-size grid addressed with the cave's own coordinates, whose first column and row may be negative
// (the border ring at -1 and the spare ring at -2).
template <typename T, int MinX, int MaxX, int MinY, int MaxY>
class OffsetGrid {
public:
    static constexpr int FirstColumn = MinX;
    static constexpr int LastColumn = MaxX;
    static constexpr int FirstRow = MinY;
    static constexpr int LastRow = MaxY;
    static constexpr int Columns = MaxX - MinX + 1;
    static constexpr int Rows = MaxY - MinY + 1;

    static constexpr bool contains(int x, int y)
    {
        return x >= MinX && x <= MaxX && y >= MinY && y <= MaxY;
    }

    T& operator()(int x, int y)
    {
        assert(contains(x, y));
        return m_cells[index(x, y)];
    }

    const T& operator()(int x, int y) const
    {
        assert(contains(x, y));
        return m_cells[index(x, y)];
    }

    void fill(const T& value) { m_cells.fill(value); }

    // Cell (x, y) and the cells right of it are contiguous: passes over a row walk a pointer.
    T* rowFrom(int x, int y)
    {
        assert(contains(x, y));
        return m_cells.data() + index(x, y);
    }
    const T* rowFrom(int x, int y) const
    {
        assert(contains(x, y));
        return m_cells.data() + index(x, y);
    }

private:
    static constexpr int index(int x, int y) { return (y - MinY) * Columns + (x - MinX); }

    std::array<T, Columns * Rows> m_cells{};
};

} // namespace zovuz
