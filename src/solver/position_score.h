#pragma once
// How promising a moment of the game is, for the search to take the best first. In order of weight:
//   1. some live dog can still get to an exit if what lies in the way were moved (walls, steel and slime are
//      what stop it): a line of play that walls the exit off is worth little;
//   2. the exit is open, and then the shorter that way the better;
//   3. before that, the diamonds collected and those within reach: a dog can walk to them (full value), or get
//      to them by moving stones out of the way (half), or a magic stone above a column of stones can still turn
//      them into diamonds (half), or a butterfly a dog can get to may be crushed into them (two for each, and
//      for a firefly under a magic stone, which can turn it into a butterfly);
//   4. the diamonds collected, then an amoeba with a shorter free edge (one that cannot grow suffocates into
//      diamonds), and a little less for every dog lost.
// The caller adds its preference for shorter or longer lines.

#include <vector>

#include "rules/play_field.h"
#include "solver/walk_map.h"

namespace zovuz::solver {

class PositionScore {
public:
    double of(const PlayField& f);

private:
    // Fills m_cost from every live dog the player can steer; returns the cost to the nearest exit or -1.
    int buildRoutes(const PlayField& f);
    double diamondsInReach(const PlayField& f);
    int convertibleStones(const PlayField& f) const;
    int butterfliesInReach(const PlayField& f) const;
    int amoebaEdge(const PlayField& f) const;

    std::vector<int> m_cost;
    std::vector<std::vector<CellPos>> m_buckets;
    std::vector<bool> m_walked;
    WalkMap m_walk;
};

// The dogs the player can steer now: the active one, and the others while the cave is played with several.
bool isSteerable(const PlayField& f, int dog);
// Some other dog than `dog` lives that the player can switch to.
bool anotherDogLives(const PlayField& f, int dog);

} // namespace zovuz::solver
