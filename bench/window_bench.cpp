// The game window at cell size 76: the cost of one tick (the engine, the painting of the changed cells into the
// retained cave picture, and the viewport's repaint of what changed), and the resident memory of the window
// playing a cave of the largest size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <fstream>
#include <string>

#include "bench_caves.h"
#include "cave/cave_line.h"
#include "dialogs/qt_dialogs.h"
#include "game/cave_viewport.h"
#include "game/fluid_midi_output.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "rules/random_source.h"

namespace zovuz::bench {
namespace {

constexpr int CellSize = 76;

// The busy cave grown to 81 x 51 cells, the most a cave line holds.
std::string largestBusyCaveLine()
{
    CaveRecord cave = ParseCave(busyCaveLine());
    for (int y = 0; y < MaxLineHeight; ++y)
        for (int x = 0; x < MaxLineWidth; ++x)
            if (x >= cave.Width || y >= cave.Height)
                cave.setCell(x, y, ';');
    cave.Width = MaxLineWidth;
    cave.Height = MaxLineHeight;
    return CaveToLine(cave);
}

long residentKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return 0;
}

// The window as the program builds it, with the drums going to a synthesizer that plays nowhere.
struct Window {
    QtDialogs dialogs;
    FluidMidiOutput output{FluidMidiOutput::Mode::Offline};
    MIDISynth midi{output};
    SeededRandom random{1};
    Hra hra{HraServices{dialogs, midi, random, Edition::current(), QString(), CellSize}};
    long tick = 0;

    void setUp(const std::string& line)
    {
        hra.startTestPlay(line);
        hra.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // Shown and exposed, so that the viewport really paints.
        QCoreApplication::processEvents();
    }

    // One tick with the player walking right and left by turns, then a repaint of the whole viewport (an upper
    // bound of what the tick's changed cells make Qt repaint).
    void play()
    {
        const bool right = (tick++ / 12) % 2 == 0;
        hra.keys().release(right ? VirtualKey::Left : VirtualKey::Right);
        hra.keys().press(right ? VirtualKey::Right : VirtualKey::Left);
        hra.tmrHraTimer();
        hra.viewport()->repaint();
    }
};

void WindowTickBusyCave76(benchmark::State& state)
{
    Window window;
    const std::string line = busyCaveLine();
    int sinceSetUp = 200;
    for (auto _ : state) {
        if (sinceSetUp == 200) {
            state.PauseTiming();
            window.setUp(line);
            sinceSetUp = 0;
            state.ResumeTiming();
        }
        window.play();
        ++sinceSetUp;
    }
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WindowTickBusyCave76)->ComputeStatistics("max", [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
});

void ResidentMemory81x51At76(benchmark::State& state)
{
    for (auto _ : state) {
        Window window;
        window.setUp(largestBusyCaveLine());
        for (int i = 0; i < 600; ++i)
            window.play();
        state.counters["resident_MB"] = static_cast<double>(residentKilobytes("VmRSS:")) / 1024.0;
        state.counters["peak_MB"] = static_cast<double>(residentKilobytes("VmHWM:")) / 1024.0;
    }
}
BENCHMARK(ResidentMemory81x51At76)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zovuz::bench

int main(int argc, char** argv)
{
    // Painting needs no screen: the offscreen platform draws into memory exactly as a desktop would.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
