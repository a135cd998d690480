/*
 * Runs the solve command: it loads the cave for the chosen edition and first runs proof::checkCave
 * on it. A proven-unwinnable cave prints its proofs and exits 3 without a search. Otherwise a
 * SolveRequest is handed to a solver::Solver, and start() runs it on its own threads. The calling
 * thread polls finished() every 20 ms and writes a progress line to standard error about once a
 * second. wait() then collects the result, which is printed and, on a win, optionally written as a
 * recording.
 */
#include "commands.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <thread>

#include "cave/atomic_file.h"
#include "cave/cave_line.h"
#include "edition_cave.h"
#include "number_argument.h"
#include "proof/cave_check.h"
#include "solver/solver.h"

namespace zovuz::tool {

const char* const SolveHelp = R"(Search for a winning game of cave N of FILE with the rules of the game, and write the game found as a
recording that replay and the game's "Přehrát záznam" play to the win. The search plays in recording mode,
so every random draw is written. First the cave is checked as check does: a cave proven unwinnable is not
searched. While it searches, a line on standard error about once a second gives the time, the states
explored, the most diamonds collected and the longest game reached in ticks; at the end one line on standard
output says whether the cave was won, in how many ticks, with how many points (from 0, with the seconds left
paid as at a win) and in how many seconds.

Arguments:
  FILE           the collection or game file
  --cave N       the number of the cave, from 1
  --edition E    the edition whose caves FILE holds (see zovuz-tool --help)
  --seconds S    how long to search; the default is 60
  --threads T    how many searches run side by side, each on a core; the default is 2
  --seed S       the first random seed; the default is 1
  --record OUT   write the winning game to the recording OUT.tpr

Exit status:
  0  a winning game was found
  1  none was found in the time (which proves nothing)
  2  bad arguments, an unreadable file, no such cave, or a recording that could not be written
  3  the cave is proven unwinnable (as check proves it)
)";

namespace {

// The defaults match the help: 60 seconds, 2 threads, seed 1. A cave of -1 means --cave was not
// given.
struct SolveOptions {
    std::string path;
    int cave = -1;
    double seconds = 60;
    int threads = 2;
    std::uint64_t seed = 1;
    std::string recordPath;
};

bool parseOptions(const Args& args, SolveOptions& o)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--cave" && hasValue) {
            if (!parseNumber(args[++i], o.cave) || o.cave < 0)
                return false;
        } else if (arg == "--seconds" && hasValue) {
            // Written as !(seconds > 0) so that zero, negative values and NaN are all refused.
            if (!parseNumber(args[++i], o.seconds) || !(o.seconds > 0))
                return false;
        } else if (arg == "--threads" && hasValue) {
            // The thread count must lie in 1..64.
            if (!parseNumber(args[++i], o.threads) || o.threads < 1 || o.threads > 64)
                return false;
        } else if (arg == "--seed" && hasValue) {
            if (!parseNumber(args[++i], o.seed))
                return false;
        } else if (arg == "--record" && hasValue) {
            o.recordPath = args[++i];
        } else if (o.path.empty() && !arg.starts_with("--")) {
            o.path = arg;
        } else {
            return false;
        }
    }
    // Only the path and the cave are required; every other option has a default.
    return !o.path.empty() && o.cave >= 0;
}

// Formats a second count with one decimal for the reports, for example 12.06 as "12.1". The
// 32-byte buffer fits any value that snprintf truncates into it.
std::string seconds(double s)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}

} // namespace

int runSolve(const Args& arguments, Io& io)
{
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    SolveOptions options;
    if (!edition || !parseOptions(args, options))
        return usageError(io, "solve");
    EditionCaveResult loaded = loadEditionCave(options.path, options.cave, *edition);
    if (!loaded.error.empty())
        return fail(io, loaded.error);
    if (!loaded.cave)
        return fail(io, "no cave " + std::to_string(options.cave) + " in " + options.path);

    // The cave line is parsed by the edition's flag, because some editions' lines carry no slime.
    // The check sees the same cave that the search would get.
    const proof::CheckResult check = proof::checkCave(ParseCave(loaded.cave->line, edition->caveLineHasSlime), *edition);
    // Only a proven-unwinnable cave skips the search; a check that proves nothing lets the search
    // run.
    if (check.provenUnwinnable()) {
        for (const proof::Proof& p : check.proofs)
            io.out << "proof: " << p.text << '\n';
        io.out << "not searched: the cave is proven unwinnable\n";
        return 3;
    }

    solver::SolveRequest request;
    request.edition = edition;
    request.caveLine = loaded.cave->line;
    // The messages are moved out, as loaded is not used after this.
    request.messages = std::move(loaded.cave->messages);
    request.seconds = options.seconds;
    request.threads = options.threads;
    request.seed = options.seed;
    solver::Solver solver(std::move(request));
    solver.start();
    using namespace std::chrono;
    // The next report time is advanced by a fixed second rather than reset from now, so the
    // reports keep a steady rhythm. After a stall of more than a second, the next few polls each
    // report until the time catches up.
    auto nextReport = steady_clock::now() + milliseconds(1000);
    while (!solver.finished()) {
        // The 20 ms sleep bounds how long after the solver finishes the loop notices it.
        std::this_thread::sleep_for(milliseconds(20));
        if (steady_clock::now() < nextReport)
            continue;
        nextReport += milliseconds(1000);
        const solver::SolveProgress p = solver.progress();
        io.err << seconds(p.seconds) << " s  states " << p.states << "  diamonds " << p.mostDiamonds << "  depth "
               << p.deepestTicks << " ticks  (" << p.ticks << " ticks run)" << std::endl;
    }
    // The poll loop has already waited for finished(), so wait() only collects the result.
    const solver::SolveResult result = solver.wait();
    // Without a win, nothing is written even if --record was given, and the status is 1.
    if (!result.won) {
        io.out << "not won within " << seconds(result.seconds) << " s (" << result.states
               << " states; this proves nothing)\n";
        return 1;
    }
    io.out << "won in " << result.ticks << " ticks, " << result.points << " points, " << seconds(result.seconds)
           << " s (" << result.states << " states)\n";
    // The recording is written after the win line has been printed, so a failed write prints both
    // that line and an error, and returns 2.
    if (!options.recordPath.empty())
        if (const SaveResult saved = writeFileAtomically(options.recordPath, result.recording); !saved)
            return fail(io, "cannot write " + options.recordPath + ": " + saved.reason);
    return 0;
}

} // namespace zovuz::tool
