#include "proof/cave_check.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

#include "proof/region_map.h"

namespace zovuz::proof {

namespace {

// An explosion's block is 3 x 3: a butterfly leaves at most this many diamonds.
constexpr int DiamondsPerButterfly = 9;
constexpr int TicksPerSecond = 10;

std::string counted(int n, const char* one, const char* few, const char* many)
{
    const char* word = n == 1 ? one : (n >= 2 && n <= 4) ? few : many;
    return std::to_string(n) + " " + word;
}

std::string cellText(Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

std::vector<Cell> dogCells(const CaveMap& map)
{
    std::vector<Cell> cells;
    for (const DogPlace& dog : map.dogs())
        cells.push_back(dog.cell);
    return cells;
}

std::set<int> regionsOf(const RegionMap& regions, const std::vector<Cell>& cells)
{
    std::set<int> ids;
    for (const Cell c : cells)
        if (const int id = regions.regionOf(c.x, c.y); id >= 0)
            ids.insert(id);
    return ids;
}

std::vector<Cell> borderOf(const RegionMap& regions, const std::set<int>& ids)
{
    std::set<Cell> cells;
    for (const int id : ids)
        for (const Cell c : regions.border(id))
            cells.insert(c);
    return {cells.begin(), cells.end()};
}

// The shortest walk from any of `from` into any of `to`, stepping only on cells `walkable` allows (the target
// itself need not be): its cells after the start, or nullopt when there is none.
std::optional<std::vector<Cell>> shortestWalk(const CaveMap& map, const std::vector<Cell>& from,
                                              const std::vector<Cell>& to,
                                              const std::function<bool(Cell)>& walkable)
{
    std::vector<int> cameFrom(static_cast<std::size_t>(map.cellCount()), -2);
    std::vector<bool> target(static_cast<std::size_t>(map.cellCount()));
    for (const Cell c : to)
        target[static_cast<std::size_t>(map.index(c.x, c.y))] = true;
    std::deque<Cell> queue;
    for (const Cell c : from) {
        cameFrom[static_cast<std::size_t>(map.index(c.x, c.y))] = -1;
        queue.push_back(c);
    }
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        for (const Cell s : {Cell{1, 0}, Cell{-1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell n{c.x + s.x, c.y + s.y};
            if (!map.inside(n.x, n.y))
                continue;
            const auto ni = static_cast<std::size_t>(map.index(n.x, n.y));
            if (cameFrom[ni] != -2)
                continue;
            const bool reached = target[ni];
            if (!reached && !walkable(n))
                continue;
            cameFrom[ni] = map.index(c.x, c.y);
            if (reached) {
                std::vector<Cell> path;
                for (int i = static_cast<int>(ni); cameFrom[static_cast<std::size_t>(i)] != -1;
                     i = cameFrom[static_cast<std::size_t>(i)])
                    path.push_back(map.cellAt(i));
                std::reverse(path.begin(), path.end());
                return path;
            }
            queue.push_back(n);
        }
    }
    return std::nullopt;
}

void addSealedProof(const RegionMap& regions, const std::vector<Cell>& dogs,
                    const std::vector<Cell>& exits, CheckResult& result)
{
    const std::set<int> dogRegions = regionsOf(regions, dogs);
    const std::set<int> exitRegions = regionsOf(regions, exits);
    for (const int id : exitRegions)
        if (dogRegions.contains(id))
            return;
    std::vector<Cell> exitBorder = borderOf(regions, exitRegions);
    std::vector<Cell> dogBorder = borderOf(regions, dogRegions);
    const bool fromExitSide = !exitBorder.empty() && (dogBorder.empty() || exitBorder.size() <= dogBorder.size());
    const char* closedBy = "políčky, která žádné pravidlo nezmění (ocelí a zdmi, ke kterým nedosáhne žádný výbuch)";
    Proof proof;
    if (fromExitSide) {
        proof.kind = ProofKind::ExitSealedOff;
        proof.text = (exits.size() == 1 ? "Cíl " + cellText(exits[0]) + " je uzavřen " : std::string("Všechny cíle jsou uzavřeny "))
                     + closedBy + ": žádný Zovuz k " + (exits.size() == 1 ? "němu" : "nim") + " nedojde.";
        proof.cells = exitBorder;
        proof.cells.insert(proof.cells.end(), exits.begin(), exits.end());
    } else {
        proof.kind = ProofKind::DogsSealedIn;
        proof.text = (dogs.size() == 1 ? "Zovuz " + cellText(dogs[0]) + " je uzavřen " : std::string("Všichni Zovuzové jsou uzavřeni "))
                     + closedBy + ": k cíli nedojde.";
        proof.cells = dogBorder;
        proof.cells.insert(proof.cells.end(), dogs.begin(), dogs.end());
    }
    result.proofs.push_back(std::move(proof));
}

// The most diamonds the dogs can collect: those of the dogs' regions, nine for every butterfly that can explode
// into them (a firefly too where a magic stone can turn it into a butterfly), and every cell of a region whose
// amoeba can suffocate into diamonds. A magic stone or magic wall in a dog's region turns stones into diamonds
// without limit.
struct DiamondSources {
    std::optional<int> bound;
    std::vector<Cell> cells;
};

DiamondSources diamondSources(const CaveMap& map, const RegionMap& regions, const std::vector<Cell>& dogs)
{
    const std::set<int> dogRegions = regionsOf(regions, dogs);
    std::set<int> neighbours;
    long total = 0;
    for (const int id : dogRegions) {
        const Region& r = regions.regions()[static_cast<std::size_t>(id)];
        if (r.magic)
            return {};
        total += r.diamonds + DiamondsPerButterfly * r.butterflies + (r.amoeba ? r.cells : 0);
        for (const int other : regions.touching(id))
            if (regions.regions()[static_cast<std::size_t>(other)].active)
                neighbours.insert(other);
    }
    for (const int id : neighbours) {
        const Region& r = regions.regions()[static_cast<std::size_t>(id)];
        total += DiamondsPerButterfly * (r.butterflies + (r.magic ? r.fireflies : 0));
    }
    DiamondSources sources{static_cast<int>(std::min<long>(total, 1'000'000)), {}};
    for (int i = 0; i < map.cellCount(); ++i) {
        const Cell c = map.cellAt(i);
        const Piece piece = map.at(c.x, c.y);
        const int id = regions.regionOf(c.x, c.y);
        const bool own = dogRegions.contains(id)
                         && (piece == Piece::Diamond || piece == Piece::Butterfly || piece == Piece::Amoeba);
        const bool near = neighbours.contains(id)
                          && (piece == Piece::Butterfly
                              || (piece == Piece::Firefly && regions.regions()[static_cast<std::size_t>(id)].magic));
        if (own || near)
            sources.cells.push_back(c);
    }
    return sources;
}

void addTimeWarning(const CaveRecord& cave, const CaveMap& map, const RegionMap& regions,
                    const std::vector<Cell>& dogs, const std::vector<Cell>& exits, CheckResult& result)
{
    const auto walk = shortestWalk(map, dogs, exits, [&](Cell c) { return !regions.permanent(c.x, c.y); });
    if (!walk)
        return;
    const int steps = static_cast<int>(walk->size());
    if (steps <= cave.TimeLimit * TicksPerSecond)
        return;
    const std::string seconds = std::to_string(steps / TicksPerSecond) + "," + std::to_string(steps % TicksPerSecond);
    result.warnings.push_back({WarningKind::TimeShorterThanWalk,
                               "Čas komnaty (" + std::to_string(cave.TimeLimit)
                                   + " s) nestačí ani na nejkratší cestu k cíli: Zovuz na ni potřebuje nejméně "
                                   + counted(steps, "krok", "kroky", "kroků") + " (" + seconds + " s).",
                               *walk});
}

void addDogWarnings(const CaveMap& map, CheckResult& result)
{
    std::set<int> numbers;
    for (const DogPlace& dog : map.dogs())
        numbers.insert(dog.number);
    if (numbers.empty())
        return;
    std::string missing;
    int missingCount = 0;
    for (int n = 1; n < *numbers.rbegin(); ++n) {
        if (!numbers.contains(n)) {
            missing += (missing.empty() ? "" : ", ") + std::to_string(n);
            ++missingCount;
        }
    }
    if (missingCount > 0)
        result.warnings.push_back({WarningKind::DogNumberMissing,
                                   std::string(missingCount == 1 ? "Chybí Zovuz číslo " : "Chybí Zovuzové číslo ")
                                       + missing + ".",
                                   {}});
    const DogPlace& last = map.dogs().back();
    if (last.number == 1 && *numbers.rbegin() > 1)
        result.warnings.push_back({WarningKind::DogOneLast,
                                   "Zovuz 1 je v komnatě poslední (po řádcích zleva doprava), "
                                   "a tak se mezi psy nedá přepínat.",
                                   {last.cell}});
}

} // namespace

CheckResult checkCave(const CaveRecord& cave, const Edition& edition)
{
    const CaveMap map(cave, edition);
    const RegionMap regions(map);
    const std::vector<Cell> dogs = dogCells(map);
    const std::vector<Cell> exits = map.cellsHolding(Piece::Exit);
    CheckResult result;

    if (dogs.empty())
        result.proofs.push_back({ProofKind::NoDog, "V komnatě není žádný Zovuz.", {}});
    if (exits.empty())
        result.proofs.push_back({ProofKind::NoExit, "V komnatě není cíl.", {}});
    if (!dogs.empty() && !exits.empty())
        addSealedProof(regions, dogs, exits, result);
    if (!dogs.empty()) {
        DiamondSources sources = diamondSources(map, regions, dogs);
        result.diamondBound = sources.bound;
        if (sources.bound && cave.DiamondsNeeded > *sources.bound)
            result.proofs.push_back({ProofKind::TooFewDiamonds,
                                     "Je potřeba " + counted(cave.DiamondsNeeded, "drahokam", "drahokamy", "drahokamů")
                                         + ", ale Zovuzové jich mohou sebrat nejvýš "
                                         + std::to_string(*sources.bound) + ".",
                                     std::move(sources.cells)});
    }

    const bool sealed = std::any_of(result.proofs.begin(), result.proofs.end(), [](const Proof& p) {
        return p.kind == ProofKind::ExitSealedOff || p.kind == ProofKind::DogsSealedIn;
    });
    if (!dogs.empty() && !exits.empty() && !sealed) {
        addTimeWarning(cave, map, regions, dogs, exits, result);
        const auto byWalking = shortestWalk(map, dogs, exits, [&](Cell c) {
            const Piece p = map.at(c.x, c.y);
            return p == Piece::Empty || p == Piece::Earth || p == Piece::Diamond;
        });
        if (!byWalking)
            result.warnings.push_back({WarningKind::NoExitByWalkingAndDigging,
                                       "K žádnému cíli se nedá dojít jen chůzí a kopáním: je třeba odtlačit kámen, "
                                       "počkat na tvory nebo prorazit zeď výbuchem.",
                                       {}});
    }
    if (cave.DiamondsNeeded == 0)
        result.warnings.push_back(
            {WarningKind::NothingNeeded, "Není potřeba žádný drahokam: cíl se otevře hned na začátku.", {}});
    if (const int n = static_cast<int>(exits.size()); n > 1)
        result.warnings.push_back(
            {WarningKind::SeveralExits,
             (n <= 4 ? "V komnatě jsou " : "V komnatě je ") + counted(n, "cíl", "cíle", "cílů") + ".", exits});
    addDogWarnings(map, result);
    return result;
}

} // namespace zovuz::proof
