#pragma once
// One thread's search (solver.h explains how it searches), and what the threads share.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <random>
#include <unordered_map>
#include <vector>

#include "rules/engine.h"
#include "rules/engine_snapshot.h"
#include "solver/solver.h"
#include "solver/position_score.h"
#include "solver/solver_input.h"
#include "solver/walk_map.h"

namespace zovuz::solver {

// A stretch of the winning game: the generator's state when it starts and the keys of its ticks.
struct Leg {
    std::uint64_t generator = 0;
    std::vector<std::uint8_t> keys;
};
using FoundGame = std::vector<Leg>;

} // namespace zovuz::solver

namespace zovuz::solver {

struct Solver::Shared {
    std::atomic<bool> stop{false};
    std::atomic<bool> cancelled{false};
    std::atomic<int> searching{0};
    std::atomic<long> states{0};
    std::atomic<long> ticks{0};
    std::atomic<long> deepest{0};
    std::atomic<int> mostDiamonds{0};
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::time_point deadline;
    std::mutex mutex;
    std::optional<FoundGame> found;

    void raise(std::atomic<long>& value, long to);
    void raise(std::atomic<int>& value, int to);
};

// Which states a search takes first, of those equally promising: the shortest lines (it goes wide), the
// longest with a little noise (it goes deep), or both in turn (a search alone on one core).
enum class SearchOrder { Wide, Deep, Both };

// Where a search starts: the cave set up and started, with the generator's first state.
struct SearchStart {
    const Edition* edition = nullptr;
    std::string caveLine;
    std::vector<CellMessage> messages;
    std::uint64_t seed = 1;
    int variant = 0;                          // the thread, which varies its choices
    SearchOrder order = SearchOrder::Wide;
    std::size_t snapshotBudget = 256u << 20; // bytes of snapshots one search may keep
};

// Sets up `engine` as every search and the final replay start: points from 0, the cave, its messages, Start.
void setUpCave(Engine& engine, const SearchStart& start);

class CaveSearch {
public:
    CaveSearch(const SearchStart& start, Solver::Shared& shared);
    void run();

private:
    enum class MoveKind { Walk, Snatch, Push, PushInPlace, Wait };
    struct Move {
        MoveKind kind = MoveKind::Walk;
        int dog = 1;
        std::vector<Arrow> path;
        Arrow last = Arrow::None; // the action key's or the push's arrow
        int waitTicks = 0;
        int variant = 0; // > 0: the generator is reseeded for this move
    };
    struct Node {
        int parent = -1;
        std::uint32_t keysBegin = 0;
        std::uint32_t keysLength = 0;
        std::uint64_t generatorAtStart = 0;
        std::uint64_t generatorAfter = 0;
        long ticks = 0;
        bool expanded = false;
        std::unique_ptr<Engine::Snapshot> snapshot;
    };
    enum class Outcome { Failed, Reached, Won };

    void expand(int id);
    void materialize(int id);
    void keepSnapshot(int id);
    std::vector<Move> movesFrom(const PlayField& f);
    void addMovesOf(const PlayField& f, int dog, std::size_t limit, std::vector<Move>& moves);
    Outcome play(const Move& move, std::vector<std::uint8_t>& keys);
    bool tick(TickInput input, std::vector<std::uint8_t>& keys);
    bool dogStandsAt(int dog, int x, int y) const;
    bool survivesIdleTicks(int dog, int count);
    void reportWin(int parent, std::uint64_t generator, const std::vector<std::uint8_t>& keys);
    bool timeToStop() const;

    SearchStart m_start;
    Solver::Shared& m_shared;
    NullGameView m_view;
    SolverKeys m_keys;
    SolverRandom m_random;
    Engine m_engine;
    std::mt19937_64 m_choices;
    WalkMap m_walk;

    std::vector<Node> m_nodes;
    std::vector<std::uint8_t> m_keyArena;
    std::array<std::priority_queue<std::pair<double, int>>, 2> m_open; // going wide, going deep
    std::unordered_map<std::uint64_t, long> m_seen; // position hash -> fewest ticks
    std::queue<int> m_kept; // nodes holding a snapshot, oldest first
    std::size_t m_snapshotBytes = 0;
    PositionScore m_score;
    std::uint64_t m_rootGenerator = 0;
    long m_unreportedTicks = 0;
};

} // namespace zovuz::solver
