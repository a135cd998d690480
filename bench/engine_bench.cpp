// Ticks per second of the engine with a view that draws nothing, the time to replay a long recording, and the busy
// cave's tick against a bare three-pass sweep of the grids, measured in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "bare_sweep.h"
#include "bench_caves.h"
#include "cave/cave_line.h"
#include "rules/engine.h"
#include "rules/engine_snapshot.h"
#include "rules/replay_reader.h"

namespace zovuz::bench {
namespace {

// A player who walks right and left by turns, changing every `period` ticks.
class WalkingKeys : public KeyState {
public:
    explicit WalkingKeys(int period) : m_period(period) {}
    void nextTick() { ++m_tick; }
    bool query(int key) override
    {
        const bool right = (m_tick / m_period) % 2 == 0;
        return key == (right ? VirtualKey::Right : VirtualKey::Left);
    }

private:
    int m_period;
    long m_tick = 0;
};

// Ticks a freshly set-up cave; a new set-up every `ticksPerCave` ticks keeps the cave from settling.
void runTicks(benchmark::State& state, const std::string& caveLine, int ticksPerCave)
{
    NullGameView view;
    WalkingKeys keys(12);
    SeededRandom generator(1);
    Engine engine(view, keys, generator, Edition::current());
    int sinceSetUp = ticksPerCave;
    for (auto _ : state) {
        if (sinceSetUp == ticksPerCave || !engine.running()) {
            state.PauseTiming();
            engine.PaintCave(caveLine);
            engine.Start();
            sinceSetUp = 0;
            state.ResumeTiming();
        }
        keys.nextTick();
        engine.Tick();
        ++sinceSetUp;
    }
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void NewCaveWalkingDog(benchmark::State& state)
{
    runTicks(state, NewCaveLine(), 1000);
}
BENCHMARK(NewCaveWalkingDog);

void BusyCave80x50(benchmark::State& state)
{
    runTicks(state, busyCaveLine(), 200);
}
BENCHMARK(BusyCave80x50);

void BareSweep81x51(benchmark::State& state)
{
    fillBareSweep();
    for (auto _ : state)
        bareSweepTick();
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BareSweep81x51);

// The busy cave after 100 ticks of play, for the snapshot benchmarks.
struct BusyEngine {
    NullGameView view;
    WalkingKeys keys{12};
    SeededRandom generator{1};
    Engine engine{view, keys, generator, Edition::current()};
    BusyEngine()
    {
        engine.PaintCave(busyCaveLine());
        engine.Start();
        for (int i = 0; i < 100; ++i) {
            keys.nextTick();
            engine.Tick();
        }
    }
};

// Taking a snapshot of the whole 80 x 50 cave, and restoring it (goal: under 5 µs each).
void SnapshotSave80x50(benchmark::State& state)
{
    BusyEngine busy;
    Engine::Snapshot snapshot;
    for (auto _ : state) {
        busy.engine.saveState(snapshot);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(snapshot.bytes());
}
BENCHMARK(SnapshotSave80x50);

void SnapshotRestore80x50(benchmark::State& state)
{
    BusyEngine busy;
    Engine::Snapshot snapshot;
    busy.engine.saveState(snapshot);
    for (auto _ : state) {
        busy.engine.restoreState(snapshot);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SnapshotRestore80x50);

void PositionHash80x50(benchmark::State& state)
{
    BusyEngine busy;
    for (auto _ : state)
        benchmark::DoNotOptimize(busy.engine.positionHash());
}
BENCHMARK(PositionHash80x50);

// Records 7,200 ticks (ten minutes of play) of the busy cave into a file.
std::string recordLongGame()
{
    NullGameView view;
    WalkingKeys keys(30);
    SeededRandom generator(7);
    Engine engine(view, keys, generator, Edition::current());
    engine.PaintCave(busyCaveLine());
    engine.setRecording(true);
    engine.Start();
    for (int i = 0; i < 7200; ++i) {
        keys.nextTick();
        engine.Tick();
    }
    const std::string path = (std::filesystem::temp_directory_path() / "zovuz-bench-7200.tpr").string();
    std::ofstream(path, std::ios::binary) << engine.RecordBuffer();
    return path;
}

void Replay7200Ticks(benchmark::State& state)
{
    const std::string path = recordLongGame();
    long ticks = 0;
    for (auto _ : state) {
        std::optional<ReplayReader> reader = ReplayReader::open(path);
        NullGameView view;
        NoKeys keys;
        SeededRandom generator(1);
        Engine engine(view, keys, generator, Edition::current());
        engine.Replay(reader->caveLine(), *reader);
        engine.Start();
        while (engine.running())
            engine.Tick();
        ticks = engine.ticks();
        benchmark::DoNotOptimize(engine.field().Body);
    }
    state.counters["ticks"] = static_cast<double>(ticks);
    std::filesystem::remove(path);
}
BENCHMARK(Replay7200Ticks)->Unit(benchmark::kMillisecond);

// The console report, followed by the busy cave's tick over the bare sweep's: the median CPU time per tick of
// each over its repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_cpuTimes[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto busy = m_cpuTimes.find("BusyCave80x50");
        const auto sweep = m_cpuTimes.find("BareSweep81x51");
        if (busy == m_cpuTimes.end() || sweep == m_cpuTimes.end())
            return;
        std::printf("BusyCave80x50 / BareSweep81x51: %.3f (median CPU time per tick %.0f ns / %.0f ns, %zu and %zu "
                    "repetitions)\n",
                    median(busy->second) / median(sweep->second), median(busy->second), median(sweep->second),
                    busy->second.size(), sweep->second.size());
    }

private:
    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> m_cpuTimes;
};

} // namespace
} // namespace zovuz::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    zovuz::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
