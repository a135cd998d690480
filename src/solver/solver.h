#pragma once
// The search for a winning game of one cave, with the real engine, written as a recording.
//
// How it searches. A state of the search is a moment of the game between ticks, kept as an engine snapshot and
// the one-number state of the random generator; two moments that look the same (engine position hash) are
// searched once. From a state the search tries moves that are more than one key:
//   - walk a dog along the shortest path of the moment to a diamond, to the open exit, or to a cell that
//     matters: under a stone or diamond (so that it falls once the dog steps on), beside a stone that can be
//     pushed (then push it), beside a creature where another dog is left to go on (touched, it explodes), a few
//     cells picked at random;
//   - take a diamond, or dig the earth under a stone, from beside it without stepping in (the action key);
//   - wait a tick, a few ticks, or longer with another random seed, so that creatures move, stones settle and
//     amoeba grows or suffocates;
//   - all of these with any live dog, switching to it with its keypad digit.
// Each move is played tick by tick by the engine, which decides whether it works: the walk stops when the dog
// is not where the path says, dies (unless another dog is left), or the time runs out. A move whose dog dies in
// the two idle ticks that follow it is kept behind every safe one: the dog may yet run from what it set off.
// What a move reaches is scored: a way for a dog to an exit (through what can be moved) first, then an open
// exit near a dog; before that, the diamonds collected plus those in reach (walked to, behind stones, in
// butterflies, in stones under a magic stone), then the diamonds collected, a shrinking amoeba, fewer dogs lost.
// The best state is taken next (best-first). Moves are kept as the keys of their ticks, so a state that is not kept
// as a snapshot (memory is bounded) is rebuilt from its nearest kept ancestor, and the winning line is played
// once more from the start in recording mode: every random draw is written, and the recording replays to the
// win. Among states equally promising, one search takes the shortest lines first (it goes wide) and another the
// longest, with a little noise (it goes deep); each thread searches on its own with its own seed, the first going
// wide and the others deep, and a search alone on one core takes both ways in turn. The first to win ends the
// search.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cave/game_file.h"
#include "editions/edition.h"

namespace zovuz::solver {

struct SolveRequest {
    const Edition* edition = &Edition::current();
    std::string caveLine;              // unscrambled, in the edition's layout
    std::vector<CellMessage> messages; // a 0.9 cave's messages on cells
    double seconds = 60.0;
    int threads = 2;
    std::uint64_t seed = 1;
};

struct SolveProgress {
    double seconds = 0;
    long states = 0;
    long ticks = 0;        // ticks the engine has run for the search
    int mostDiamonds = 0;  // the most diamonds collected in any state
    long deepestTicks = 0; // the longest game reached, in ticks
};

struct SolveResult {
    bool won = false;
    bool cancelled = false;
    std::string recording; // the recording file, as the game saves it
    long ticks = 0;        // of the winning game
    int points = 0;        // its points, from 0, with the seconds left paid as at a win
    double seconds = 0;
    long states = 0;
};

class Solver {
public:
    explicit Solver(SolveRequest request);
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    void start();
    void cancel();
    bool finished() const;
    SolveProgress progress() const;
    // Waits for the search to end and gives what it found.
    SolveResult wait();

    struct Shared;

private:
    SolveRequest m_request;
    std::unique_ptr<Shared> m_shared;
    std::vector<std::thread> m_threads;
    bool m_joined = false;
};

} // namespace zovuz::solver
