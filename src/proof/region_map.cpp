/*
 * Finds the permanent cells of a cave and the regions that split up the rest. The constructor
 * marks every cell that is not a wall as open and labels the 4-connected open cells into regions.
 * Each active region then opens the breakable walls within one cell of it and marks those cells,
 * and the map is relabelled after every pass that flipped a flag. Flags only turn from false to
 * true, so the loop ends. touching and border read the final labels.
 */
#include "proof/region_map.h"

#include <algorithm>
#include <array>
#include <set>

namespace zovuz::proof {

namespace {

constexpr std::array<Cell, 4> Sides{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

// A magic wall is not counted as a wall: it stays open and belongs to its region.
bool isWall(Piece piece)
{
    return piece == Piece::SteelWall || piece == Piece::BrickWall || piece == Piece::GrowingWall;
}

bool mayExplodeOrBreakWalls(const Region& r)
{
    const bool fallingThings = r.loose || r.amoeba;
    return r.magic || (r.creature && (r.dog || r.amoeba || fallingThings)) || (r.dog && fallingThings);
}

void count(Region& r, Piece piece)
{
    switch (piece) {
    case Piece::Diamond: ++r.diamonds; r.loose = true; break;
    case Piece::Stone: r.loose = true; break;
    case Piece::Butterfly: ++r.butterflies; r.creature = true; break;
    case Piece::Firefly: ++r.fireflies; r.creature = true; break;
    case Piece::Fly: r.creature = true; break;
    case Piece::Dog: r.dog = true; break;
    case Piece::Exit: r.exit = true; break;
    case Piece::Amoeba: r.amoeba = true; break;
    case Piece::MagicStone:
    case Piece::MagicWall: r.magic = true; break;
    default: break;
    }
}

} // namespace

RegionMap::RegionMap(const CaveMap& map)
    : m_map(map), m_open(static_cast<std::size_t>(map.cellCount())),
      m_explosionNear(static_cast<std::size_t>(map.cellCount()))
{
    for (int i = 0; i < map.cellCount(); ++i) {
        const Cell c = map.cellAt(i);
        m_open[static_cast<std::size_t>(i)] = !isWall(map.at(c.x, c.y));
    }
    label();
    // For a row holding a firefly, a dog and a brick wall, the first labelling gives one active
    // region of two cells. The first pass opens the brick and marks all three cells. The relabel
    // makes one region of three cells, and the next pass changes nothing, so labelling runs twice.
    while (spreadFromActiveRegions())
        label();
}

int RegionMap::regionOf(int x, int y) const
{
    return m_map.inside(x, y) ? m_region[static_cast<std::size_t>(m_map.index(x, y))] : -1;
}

void RegionMap::label()
{
    m_region.assign(static_cast<std::size_t>(m_map.cellCount()), -1);
    m_regions.clear();
    std::vector<int> queue;
    for (int start = 0; start < m_map.cellCount(); ++start) {
        if (!m_open[static_cast<std::size_t>(start)] || m_region[static_cast<std::size_t>(start)] >= 0)
            continue;
        const int id = static_cast<int>(m_regions.size());
        Region region;
        // queue is used as a stack; the order of the fill does not change which cells share a
        // region. Region ids follow the reading order of each region's first cell.
        queue.assign(1, start);
        m_region[static_cast<std::size_t>(start)] = id;
        while (!queue.empty()) {
            const int i = queue.back();
            queue.pop_back();
            const Cell c = m_map.cellAt(i);
            ++region.cells;
            // An opened wall holds nothing that counts.
            count(region, m_map.at(c.x, c.y));
            region.loose = region.loose || m_explosionNear[static_cast<std::size_t>(i)];
            for (const Cell s : Sides) {
                const int nx = c.x + s.x, ny = c.y + s.y;
                if (!m_map.inside(nx, ny))
                    continue;
                const auto n = static_cast<std::size_t>(m_map.index(nx, ny));
                if (m_open[n] && m_region[n] < 0) {
                    m_region[n] = id;
                    queue.push_back(static_cast<int>(n));
                }
            }
        }
        region.active = mayExplodeOrBreakWalls(region);
        m_regions.push_back(region);
    }
}

bool RegionMap::spreadFromActiveRegions()
{
    bool changed = false;
    for (int i = 0; i < m_map.cellCount(); ++i) {
        const int id = m_region[static_cast<std::size_t>(i)];
        if (id < 0 || !m_regions[static_cast<std::size_t>(id)].active)
            continue;
        const Cell c = m_map.cellAt(i);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = c.x + dx, ny = c.y + dy;
                // Steel is never opened, so it stays permanent. The 3 x 3 block includes the cell
                // itself, so the active region's own cells are marked too and count as loose after
                // the relabel.
                if (!m_map.inside(nx, ny) || m_map.at(nx, ny) == Piece::SteelWall)
                    continue;
                const auto n = static_cast<std::size_t>(m_map.index(nx, ny));
                // changed is set only when a flag flips, which keeps the constructor's loop
                // finite.
                if (!m_open[n] || !m_explosionNear[n]) {
                    m_open[n] = true;
                    m_explosionNear[n] = true;
                    changed = true;
                }
            }
        }
    }
    return changed;
}

std::vector<int> RegionMap::touching(int region) const
{
    std::set<int> others;
    for (int i = 0; i < m_map.cellCount(); ++i) {
        if (m_region[static_cast<std::size_t>(i)] != region)
            continue;
        const Cell c = m_map.cellAt(i);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int other = regionOf(c.x + dx, c.y + dy);
                // regionOf gives -1 outside the cave and for permanent cells, so those are
                // skipped; the set drops duplicates and yields the ids in ascending order.
                if (other >= 0 && other != region)
                    others.insert(other);
            }
    }
    return {others.begin(), others.end()};
}

std::vector<Cell> RegionMap::border(int region) const
{
    std::set<Cell> cells;
    for (int i = 0; i < m_map.cellCount(); ++i) {
        if (m_region[static_cast<std::size_t>(i)] != region)
            continue;
        const Cell c = m_map.cellAt(i);
        for (const Cell s : Sides) {
            const int nx = c.x + s.x, ny = c.y + s.y;
            // Only cells inside the cave count, so the border ring is never listed; the set orders
            // cells by x, then y.
            if (m_map.inside(nx, ny) && permanent(nx, ny))
                cells.insert({nx, ny});
        }
    }
    return {cells.begin(), cells.end()};
}

} // namespace zovuz::proof
