#include "proof/cave_check.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <functional>
#include <set>

#include "proof/region_map.h"

namespace zovuz::proof {

namespace {

// An explosion's block is 3 x 3: a butterfly leaves at most this many diamonds.
constexpr int DiamondsPerButterfly = 9;
constexpr int TicksPerSecond = 10;
constexpr std::array<Cell, 4> Sides{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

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

// Shortest walks from any of `from`, stepping only on cells `walkable` allows: a cell it refuses is reached as
// the end of a walk but never walked through.
struct Walks {
    std::vector<int> steps;    // per cell, the fewest steps from a start; -1 where no walk reaches it
    std::vector<int> cameFrom; // per cell, the cell such a walk comes from; -1 at a start

    bool reaches(const CaveMap& map, Cell c) const { return steps[static_cast<std::size_t>(map.index(c.x, c.y))] >= 0; }
    int stepsTo(const CaveMap& map, Cell c) const { return steps[static_cast<std::size_t>(map.index(c.x, c.y))]; }
    // The cells of the shortest walk to `c`, after its start.
    std::vector<Cell> to(const CaveMap& map, Cell c) const
    {
        std::vector<Cell> path;
        for (int i = map.index(c.x, c.y); cameFrom[static_cast<std::size_t>(i)] != -1;
             i = cameFrom[static_cast<std::size_t>(i)])
            path.push_back(map.cellAt(i));
        std::reverse(path.begin(), path.end());
        return path;
    }
    // The nearest of `targets` that a walk reaches, the first of them on a tie.
    std::optional<Cell> nearest(const CaveMap& map, const std::vector<Cell>& targets) const
    {
        std::optional<Cell> best;
        for (const Cell c : targets)
            if (reaches(map, c) && (!best || stepsTo(map, c) < stepsTo(map, *best)))
                best = c;
        return best;
    }
};

Walks walksFrom(const CaveMap& map, const std::vector<Cell>& from, const std::function<bool(Cell)>& walkable)
{
    Walks walks{std::vector<int>(static_cast<std::size_t>(map.cellCount()), -1),
                std::vector<int>(static_cast<std::size_t>(map.cellCount()), -1)};
    std::deque<Cell> queue;
    for (const Cell c : from) {
        walks.steps[static_cast<std::size_t>(map.index(c.x, c.y))] = 0;
        queue.push_back(c);
    }
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        const int here = map.index(c.x, c.y);
        for (const Cell s : Sides) {
            const Cell n{c.x + s.x, c.y + s.y};
            if (!map.inside(n.x, n.y))
                continue;
            const auto ni = static_cast<std::size_t>(map.index(n.x, n.y));
            if (walks.steps[ni] >= 0)
                continue;
            walks.steps[ni] = walks.steps[static_cast<std::size_t>(here)] + 1;
            walks.cameFrom[ni] = here;
            if (walkable(n))
                queue.push_back(n);
        }
    }
    return walks;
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

// The ticks in which the player steers. The clock adds 0.1 s a tick in double precision and the keys are read
// while it is below the limit, so that for many limits there is one tick more than ten a second.
int steeredTicks(int timeLimit)
{
    int ticks = 0;
    for (double elapsed = 0.0; elapsed < timeLimit; elapsed += 0.1)
        ++ticks;
    return ticks;
}

// The fewest ticks a dog must be steered to reach an exit. Once the time is out the last key stays held, so a
// dog steered onto a straight run into an exit walks the rest of it by itself (handing over to any dog in its
// way): it is enough to reach a cell of such a run and press the key once more.
int fewestSteeredSteps(const CaveMap& map, const RegionMap& regions, const Walks& walks, const std::vector<Cell>& exits)
{
    int fewest = INT_MAX;
    for (const Cell exit : exits) {
        for (const Cell s : Sides) {
            for (Cell c{exit.x - s.x, exit.y - s.y};
                 map.inside(c.x, c.y) && !regions.permanent(c.x, c.y) && map.at(c.x, c.y) != Piece::Exit;
                 c = {c.x - s.x, c.y - s.y}) {
                if (walks.reaches(map, c))
                    fewest = std::min(fewest, walks.stepsTo(map, c) + 1);
            }
        }
    }
    return fewest;
}

void addTimeWarning(const CaveRecord& cave, const CaveMap& map, const RegionMap& regions,
                    const std::vector<Cell>& dogs, const std::vector<Cell>& exits, CheckResult& result)
{
    const Walks walks = walksFrom(map, dogs, [&](Cell c) {
        return !regions.permanent(c.x, c.y) && map.at(c.x, c.y) != Piece::Exit;
    });
    const std::optional<Cell> exit = walks.nearest(map, exits);
    if (!exit)
        return;
    const int steps = walks.stepsTo(map, *exit);
    const int steered = steeredTicks(cave.TimeLimit);
    if (steps <= steered)
        return;
    const std::string time = "Čas komnaty (" + std::to_string(cave.TimeLimit) + " s) ";
    const std::string walk = counted(steps, "krok", "kroky", "kroků") + " (" + std::to_string(steps / TicksPerSecond)
                             + "," + std::to_string(steps % TicksPerSecond) + " s)";
    const std::string text =
        fewestSteeredSteps(map, regions, walks, exits) > steered
            ? time + "nestačí ani na nejkratší cestu k cíli: Zovuz na ni potřebuje nejméně " + walk
                  + " a po vypršení času jde už jen rovně."
            : time + "je kratší než nejkratší cesta k cíli, nejméně " + walk
                  + ": Zovuz do cíle dojde, jen když po vypršení času půjde dál rovně.";
    result.warnings.push_back({WarningKind::TimeShorterThanWalk, text, walks.to(map, *exit)});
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
        const Walks byWalking = walksFrom(map, dogs, [&](Cell c) {
            const Piece p = map.at(c.x, c.y);
            return p == Piece::Empty || p == Piece::Earth || p == Piece::Diamond;
        });
        if (!byWalking.nearest(map, exits))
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
