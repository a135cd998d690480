// The solver's simulation speed: engine ticks run per second by a search on one core, for each cave of the main
// collection (goal: at least 100,000 on every cave). Each cave is searched for a second, or until it is won.
// The rates are over the process's CPU time (the benchmark's own thread only waits), so that other work on a
// shared machine does not lower them.
//
//   build/bench/zovuz_solver_bench [--benchmark_filter=cesta_do_hlubin_07]

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "cave/collection_file.h"
#include "solver/solver.h"

namespace zovuz::bench {
namespace {

constexpr double SearchSeconds = 1.0;

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void SearchOneCave(benchmark::State& state, const std::string& caveLine)
{
    solver::SolveResult result;
    solver::SolveProgress progress;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        solver::SolveRequest request;
        request.caveLine = caveLine;
        request.seconds = SearchSeconds;
        request.threads = 1;
        solver::Solver search(request);
        search.start();
        result = search.wait();
        progress = search.progress();
        cpuSeconds = processCpuSeconds() - cpuBefore;
    }
    state.counters["ticks/s"] = static_cast<double>(progress.ticks) / cpuSeconds;
    state.counters["states/s"] = static_cast<double>(result.states) / cpuSeconds;
    state.counters["won"] = result.won ? 1 : 0;
}

} // namespace
} // namespace zovuz::bench

int main(int argc, char** argv)
{
    const std::string path = std::string(ZOVUZ_DATA_DIR) + "/komnaty/02_cesta_do_hlubin.tp";
    const std::optional<zovuz::Collection> collection = zovuz::readCollection(path);
    if (!collection)
        return 2;
    for (int n = 1; n <= collection->caveCount; ++n) {
        const std::string name = "cesta_do_hlubin_" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        const std::string caveLine = collection->caves[static_cast<std::size_t>(n)];
        benchmark::RegisterBenchmark(name.c_str(),
                                     [caveLine](benchmark::State& state) { zovuz::bench::SearchOneCave(state, caveLine); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
