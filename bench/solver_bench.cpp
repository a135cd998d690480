// The solver's simulation speed: engine ticks run per second by a search on one core, for each cave of the main
// collection (goal: at least 100,000 on every cave). Each cave is searched for a second, or until it is won.
//
//   build/bench/zovuz_solver_bench [--benchmark_filter=cesta_do_hlubin_07]

#include <benchmark/benchmark.h>

#include <string>

#include "cave/collection_file.h"
#include "solver/solver.h"

namespace zovuz::bench {
namespace {

constexpr double SearchSeconds = 1.0;

void SearchOneCave(benchmark::State& state, const std::string& caveLine)
{
    solver::SolveResult result;
    solver::SolveProgress progress;
    for (auto _ : state) {
        solver::SolveRequest request;
        request.caveLine = caveLine;
        request.seconds = SearchSeconds;
        request.threads = 1;
        solver::Solver search(request);
        search.start();
        result = search.wait();
        progress = search.progress();
    }
    state.counters["ticks/s"] = static_cast<double>(progress.ticks) / result.seconds;
    state.counters["states/s"] = static_cast<double>(result.states) / result.seconds;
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
