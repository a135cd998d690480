// Snapshots of the running cave and the hash of a position (engine_snapshot.h, engine.h).

#include "rules/engine_snapshot.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace zovuz {

namespace {

// The grid rows a snapshot copies, whole: first .. last, within the grid's bounds.
template <typename Grid>
struct RowSpan {
    int first;
    int last;
    // An inverted span holds no cells. Otherwise it is whole rows times Grid::Columns; for
    // example, rows -1 to 20 of a 40-column grid hold 22 × 40 = 880 cells.
    std::size_t cells() const { return last < first ? 0 : static_cast<std::size_t>(last - first + 1) * Grid::Columns; }
};

template <typename Grid>
RowSpan<Grid> rowsOf(int first, int last)
{
    // The requested rows are clamped to the rows the grid actually has, so asking for -1 to Height
    // never reaches beyond FirstRow or LastRow.
    return {std::max(first, Grid::FirstRow), std::min(last, Grid::LastRow)};
}

template <typename Grid, typename T>
void copyRows(const Grid& grid, RowSpan<Grid> rows, std::vector<T>& into)
{
    // Resizing reuses the vector's storage when one snapshot is saved into repeatedly. The single
    // memcpy treats the span's rows as one contiguous block starting at FirstColumn of its first
    // row.
    into.resize(rows.cells());
    if (!into.empty())
        std::memcpy(into.data(), grid.rowFrom(Grid::FirstColumn, rows.first), into.size() * sizeof(T));
}

template <typename Grid, typename T>
void restoreRows(Grid& grid, RowSpan<Grid> rows, const std::vector<T>& from)
{
    // The snapshot must cover the same rows, which means it was saved at the same cave height.
    assert(from.size() == rows.cells());
    if (!from.empty())
        std::memcpy(grid.rowFrom(Grid::FirstColumn, rows.first), from.data(), from.size() * sizeof(T));
}

using ObjectGridT = decltype(PlayField::ObjectGrid);
using FallGridT = decltype(PlayField::FallGrid);
using DirGridT = decltype(PlayField::DirGrid);
using DoneGridT = decltype(PlayField::DoneGrid);

// 64-bit mixing over whole words in four independent lanes, so that a row's words do not wait on each other.
class PositionHasher {
public:
    // Input is consumed in 32-byte blocks spread over all four lanes, then in 8-byte words into
    // lane 0. The last 0 to 7 bytes are zero-padded, and their count goes into the top byte, so
    // tails of different lengths mix differently. An 80-byte row gives two blocks, two words and
    // an empty tail.
    void add(const void* data, std::size_t bytes)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; bytes >= 32; bytes -= 32, p += 32)
            for (int lane = 0; lane < 4; ++lane)
                mix(lane, load(p + 8 * lane));
        for (; bytes >= 8; bytes -= 8, p += 8)
            mix(0, load(p));
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, bytes);
        mix(1, tail ^ (static_cast<std::uint64_t>(bytes) << 56));
    }
    // Single integers always go into lane 2.
    void add(std::int64_t value) { mix(2, static_cast<std::uint64_t>(value)); }
    // The four lanes are folded together by XOR and multiply, then finished with shift-XOR and
    // multiply steps so that every output bit depends on every lane.
    std::uint64_t value() const
    {
        std::uint64_t h = m_lanes[0];
        for (int lane = 1; lane < 4; ++lane)
            h = (h ^ m_lanes[lane]) * 0x9e3779b97f4a7c15ULL;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return h;
    }

private:
    static std::uint64_t load(const unsigned char* p)
    {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    }
    // Each word is XORed in, multiplied, and rotated left by 31 bits.
    void mix(int lane, std::uint64_t word)
    {
        std::uint64_t& h = m_lanes[lane];
        h = (h ^ word) * 0xbf58476d1ce4e5b9ULL;
        h = h << 31 | h >> 33;
    }
    std::uint64_t m_lanes[4] = {0x243f6a8885a308d3ULL, 0x13198a2e03707344ULL, 0xa4093822299f31d0ULL,
                                0x082efa98ec4e6c89ULL};
};

} // namespace

std::size_t Engine::Snapshot::bytes() const
{
    // This counts reserved capacity rather than current size, plus the object itself. The byte and
    // bool grids count one byte per element.
    return sizeof(*this) + m_objects.capacity() * sizeof(std::int16_t) + m_falls.capacity() + m_dirs.capacity()
           + m_done.capacity() + m_savedRecording.capacity() + m_cellMessages.capacity() * sizeof(CellMessage);
}

void Engine::saveState(Snapshot& s) const
{
    // Snapshots are only taken in a game, not during a replay.
    assert(!m_repl);
    const PlayField& f = m_field;
    copyRows(f.ObjectGrid, rowsOf<ObjectGridT>(-1, f.Height), s.m_objects);
    copyRows(f.FallGrid, rowsOf<FallGridT>(-1, f.Height), s.m_falls);
    copyRows(f.DirGrid, rowsOf<DirGridT>(-1, f.Height), s.m_dirs);
    static_assert(sizeof(bool) == 1);
    // DoneGrid is saved for the cave's own rows only, starting at column 0, so its border ring is
    // not copied.
    const RowSpan<DoneGridT> done = rowsOf<DoneGridT>(0, f.Height - 1);
    s.m_done.resize(done.cells());
    if (!s.m_done.empty())
        std::memcpy(s.m_done.data(), f.DoneGrid.rowFrom(0, 0), s.m_done.size());
    // Only the PlayFieldCounters part of the play field is copied; the grids are saved separately
    // above.
    s.m_counters = f;
    s.m_recordLength = m_recordBuffer.size();
    s.m_savedRecording = m_savedRecording;
    s.m_cellMessages = m_cellMessages;

    s.m_recordBoxTicked = m_recordBoxTicked;
    s.m_running = m_running;
    s.m_won = m_won;
    s.m_winGameCalled = m_winGameCalled;
    s.m_ticks = m_ticks;
    std::copy(std::begin(m_keyHold), std::end(m_keyHold), std::begin(s.m_keyHold));
    s.m_fourFrame = m_fourFrame;
    s.m_eightStep = m_eightStep;
    s.m_exitBlink = m_exitBlink;
    s.m_restartPhase = m_restartPhase;
    s.m_shownTime = m_shownTime;
    s.m_countdownBonus = m_countdownBonus;
    s.m_left = m_left;
    s.m_top = m_top;
}

void Engine::restoreState(const Snapshot& s)
{
    assert(!m_repl);
    PlayField& f = m_field;
    // Only the counters part of the play field is overwritten, which leaves the grids for the row
    // copies below.
    static_cast<PlayFieldCounters&>(f) = s.m_counters;
    restoreRows(f.ObjectGrid, rowsOf<ObjectGridT>(-1, f.Height), s.m_objects);
    restoreRows(f.FallGrid, rowsOf<FallGridT>(-1, f.Height), s.m_falls);
    restoreRows(f.DirGrid, rowsOf<DirGridT>(-1, f.Height), s.m_dirs);
    assert(s.m_done.size() == rowsOf<DoneGridT>(0, f.Height - 1).cells());
    if (!s.m_done.empty())
        std::memcpy(f.DoneGrid.rowFrom(0, 0), s.m_done.data(), s.m_done.size());
    // The recording is cut back to its length at save time. A buffer that is not longer than that
    // is left unchanged.
    if (m_recordBuffer.size() > s.m_recordLength)
        m_recordBuffer.resize(s.m_recordLength);
    m_savedRecording = s.m_savedRecording;
    m_cellMessages = s.m_cellMessages;

    m_recordBoxTicked = s.m_recordBoxTicked;
    m_running = s.m_running;
    m_won = s.m_won;
    m_winGameCalled = s.m_winGameCalled;
    m_ticks = s.m_ticks;
    std::copy(std::begin(s.m_keyHold), std::end(s.m_keyHold), std::begin(m_keyHold));
    m_fourFrame = s.m_fourFrame;
    m_eightStep = s.m_eightStep;
    m_exitBlink = s.m_exitBlink;
    m_restartPhase = s.m_restartPhase;
    m_shownTime = s.m_shownTime;
    m_countdownBonus = s.m_countdownBonus;
    m_left = s.m_left;
    m_top = s.m_top;
}

std::uint64_t Engine::positionHash() const
{
    const PlayField& f = m_field;
    PositionHasher h;
    // Only the cave's cells are hashed, row by row for each grid, with ObjectGrid at two bytes per
    // cell. The border ring is left out.
    for (int y = 0; y < f.Height; ++y) {
        h.add(f.ObjectGrid.rowFrom(0, y), static_cast<std::size_t>(f.Width) * sizeof(std::int16_t));
        h.add(f.FallGrid.rowFrom(0, y), static_cast<std::size_t>(f.Width));
        h.add(f.DirGrid.rowFrom(0, y), static_cast<std::size_t>(f.Width));
        h.add(f.DoneGrid.rowFrom(0, y), static_cast<std::size_t>(f.Width));
    }
    for (int n = 1; n <= f.DogCount; ++n) {
        const DogRecord& dog = f.Dogs[static_cast<std::size_t>(n)];
        // Each dog is packed with X in bits 0 to 7, Y in bits 8 to 15, and alive in bit 16. A live
        // dog at (3, 5) gives 3 + 1280 + 65536 = 66819.
        h.add(dog.X | dog.Y << 8 | (dog.Alive ? 1 : 0) << 16);
    }
    h.add(f.DiamondsCollected);
    // The remaining state is packed into one integer: active dog from bit 0, then the flags, magic
    // wall and amoeba states, the keys, and the win at bit 18. The clock is left out, so the same
    // position reached at different times hashes the same.
    h.add(f.ActiveDog | (f.MultiDog ? 1 : 0) << 4 | (f.ExitOpen ? 1 : 0) << 5 | f.MagicWallState << 6
          | f.AmoebaState << 8 | f.DirectionKey << 10 | f.ActionKey << 17 | (m_won ? 1 : 0) << 18);
    return h.value();
}

} // namespace zovuz
