#pragma once
// Which cells of a cave no rule can ever change, and the regions into which they cut the rest.
//
// What can change a wall:
// - A steel wall (and the border ring) never changes: explosions skip it, and every other rule writes only into
//   cells that are empty, earth, diamonds, creatures, amoeba, stones or brick walls. Nothing ever moves it.
// - A brick wall or a growing wall is never moved and changes only when an explosion's 3 x 3 block covers it, or
//   (brick) when a magic stone lands on it and turns it into earth.
// - Everything else may change or move: the dog digs earth and takes diamonds, loose objects fall and roll, slime
//   and a magic wall let them through to the cell below, creatures and amoeba spread into free cells.
// Every move goes to a neighbouring cell (falling through slime or a magic wall goes through that cell), so
// dogs, creatures, amoeba and loose objects stay inside the 4-connected region of cells that are not walls.
//
// Where walls may break. An explosion is centred on a creature or on a dog, so it needs a creature together with
// a dog, an amoeba or something that falls, or a dog together with something that falls (stones, diamonds,
// amoeba, which turns into them). A magic stone (or a magic wall, which makes magic stones of whatever other
// than a stone or diamond falls through it, and lets the cell above it fall as an empty "object") may break a
// wall under it or turn a firefly into a butterfly. A region with any of these is active: every wall within one
// cell of it, diagonals included, may break, and every cell within one cell may receive the stones or diamonds
// an explosion leaves. The map opens those walls and marks those cells, and repeats until nothing changes. What
// stays closed is permanent: it can never change, so no dog and no object ever passes it.
//
// The map over-estimates on purpose (a region that could never really explode is still taken as active): a
// permanent cell must truly be one.

#include <vector>

#include "proof/cave_map.h"

namespace zovuz::proof {

// What a region holds at the start, and what may happen in it.
struct Region {
    int cells = 0; // its cells, opened walls included
    int diamonds = 0;
    int butterflies = 0;
    int fireflies = 0;
    bool dog = false;
    bool exit = false;
    bool creature = false;
    bool amoeba = false;
    bool magic = false; // a magic stone or a magic wall
    bool loose = false; // stones or diamonds, at the start or left by a neighbouring explosion
    bool active = false;
};

class RegionMap {
public:
    explicit RegionMap(const CaveMap& map);

    // Cells outside the cave are the border ring: permanent.
    bool permanent(int x, int y) const { return regionOf(x, y) < 0; }
    // The region of a cell that is not permanent, or -1.
    int regionOf(int x, int y) const;
    const std::vector<Region>& regions() const { return m_regions; }
    // The other regions within one cell of this one, diagonals included: an explosion centred in one can change
    // cells of the other.
    std::vector<int> touching(int region) const;
    // The permanent cells of the cave beside the region (left, right, above, below): what closes it.
    std::vector<Cell> border(int region) const;

private:
    void label();
    bool spreadFromActiveRegions();

    const CaveMap& m_map;
    std::vector<bool> m_open;          // not a wall, or a wall that may break
    std::vector<bool> m_explosionNear; // an explosion may leave stones or diamonds here
    std::vector<int> m_region;         // per cell, -1 for a permanent one
    std::vector<Region> m_regions;
};

} // namespace zovuz::proof
