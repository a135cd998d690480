// The marks of the main and the final pass leave out only cells in which the pass's step for one cell would do
// nothing, whatever the play field holds: on cave states drawn at random (any object, fall state, heading and
// done mark in any cell) and on states reached by play, every cell left unmarked is stepped on its own and must
// leave the cells around it, the amoeba candidates, the view and the draws as they were.

#include <gtest/gtest.h>

#include <random>

#include "rules/row_marks.h"
#include "support/cave_fixture.h"

namespace zovuz::test {
namespace {

// What a step at (x, y) can change: the cells from one left to one right of it and from one above to two below
// it (an explosion below a falling object), and the pass's and the engine's records.
struct Surroundings {
    std::vector<int> cells;

    Surroundings(Engine& engine, const RecordingView& view, int x, int y)
    {
        PlayField& f = EngineProbe(engine).field();
        for (int cy = y - 1; cy <= y + 2; ++cy)
            for (int cx = x - 1; cx <= x + 1; ++cx) {
                cells.push_back(cell(f.ObjectGrid, cx, cy));
                cells.push_back(cell(f.FallGrid, cx, cy));
                cells.push_back(cell(f.DirGrid, cx, cy));
                cells.push_back(cell(f.DoneGrid, cx, cy));
            }
        cells.push_back(static_cast<int>(f.AmoebaCandidates.size()));
        cells.push_back(f.AmoebaCount);
        cells.push_back(f.MagicWallState);
        cells.push_back(static_cast<int>(view.calls.size()));
        cells.push_back(static_cast<int>(engine.RecordBuffer().size()));
    }
    friend bool operator==(const Surroundings&, const Surroundings&) = default;

    // A cell of a grid, 0 beyond the grid's bounds.
    template <typename Grid>
    static int cell(const Grid& grid, int x, int y)
    {
        return Grid::contains(x, y) ? static_cast<int>(grid(x, y)) : 0;
    }
};

bool marked(const RowMarks& marks, int x) { return marks.next(x) == x; }

// Steps every unmarked cell of the cave on its own, in both passes and with and without amoeba near.
void expectUnmarkedCellsStayAlone(Engine& engine, const RecordingView& view)
{
    EngineProbe probe(engine);
    const PlayField& f = probe.field();
    RowMarks marks;
    for (int y = 0; y < f.Height; ++y) {
        for (const bool amoebaNear : {false, true}) {
            markMainPassCells(f, y, amoebaNear, marks);
            for (int x = 0; x < f.Width; ++x) {
                if (marked(marks, x))
                    continue;
                const Surroundings before(engine, view, x, y);
                EXPECT_FALSE(probe.mainPassCell(x, y, amoebaNear));
                ASSERT_TRUE(Surroundings(engine, view, x, y) == before)
                    << "main pass, cell " << x << "," << y << ": object " << f.obj(x, y) << ", fall "
                    << int(f.fall(x, y)) << ", heading " << int(f.dir(x, y));
            }
        }
        markFinalPassCells(f, y, marks);
        for (int x = 0; x < f.Width; ++x) {
            if (marked(marks, x))
                continue;
            const Surroundings before(engine, view, x, y);
            probe.finalPassCell(x, y);
            ASSERT_TRUE(Surroundings(engine, view, x, y) == before)
                << "final pass, cell " << x << "," << y << ": object " << f.obj(x, y) << ", heading "
                << int(f.dir(x, y));
        }
    }
}

int draw(std::mt19937& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

// A cave of the given size, a steel ring around it, set up so that the engine runs.
void setUp(Engine& engine, int width, int height)
{
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    rows[0][0] = '1';
    CaveSettings settings;
    settings.slimePermeability = 4;
    engine.PaintCave(caveLine(rows, settings));
    engine.setRecording(true);
    engine.Start();
}

TEST(RowMarks, CellsLeftOutOfRandomStatesWouldDoNothing)
{
    // Headings as the passes meet them: none, one of the four, ten times one (moved in this tick), an
    // explosion's stage.
    constexpr int Headings[] = {0, 1, 2, 3, 4, 10, 20, 30, 40, 0, 5, 8, 11, 15};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        RecordingView view;
        ManualKeys keys;
        SeededRandom generator(seed);
        Engine engine(view, keys, generator, Edition::current());
        setUp(engine, draw(rng, 16, MaxFieldWidth), draw(rng, 3, MaxFieldHeight));
        PlayField& f = EngineProbe(engine).field();
        // Few kinds of object in one cave, so that like cells meet: piles, rows of walls, amoeba beside earth.
        std::vector<int> kinds(static_cast<std::size_t>(draw(rng, 2, 6)));
        for (int& kind : kinds)
            kind = draw(rng, Obj::Vacated, Obj::Explosion);
        for (int y = 0; y < f.Height; ++y)
            for (int x = 0; x < f.Width; ++x) {
                f.obj(x, y) = static_cast<std::int16_t>(kinds[static_cast<std::size_t>(draw(rng, 0, int(kinds.size()) - 1))]);
                f.fall(x, y) = static_cast<std::uint8_t>(draw(rng, 0, 3));
                f.dir(x, y) = static_cast<std::uint8_t>(Headings[draw(rng, 0, std::size(Headings) - 1)]);
                f.done(x, y) = draw(rng, 0, 5) == 0;
            }
        expectUnmarkedCellsStayAlone(engine, view);
        if (HasFatalFailure())
            return;
    }
}

TEST(RowMarks, CellsLeftOutOfPlayedStatesWouldDoNothing)
{
    static const std::string letters = "......;;;;;RRRRDDXXWMKAASSEVLFOPQUYZB";
    constexpr int Directions[] = {0, VirtualKey::Left, VirtualKey::Up, VirtualKey::Right, VirtualKey::Down};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const int width = draw(rng, 16, MaxFieldWidth), height = draw(rng, 10, MaxFieldHeight);
        std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
        for (std::string& row : rows)
            for (char& c : row)
                c = letters[static_cast<std::size_t>(draw(rng, 0, int(letters.size()) - 1))];
        rows[0][0] = '1';
        CaveSettings settings;
        settings.slimePermeability = 7;
        settings.amoebaTime = 2;
        RecordingView view;
        ManualKeys keys;
        SeededRandom generator(seed);
        Engine engine(view, keys, generator, Edition::current());
        engine.PaintCave(caveLine(rows, settings));
        engine.setRecording(true);
        engine.Start();
        for (int t = 0; t < 60 && engine.running(); ++t) {
            keys.releaseAll();
            if (const int key = Directions[draw(rng, 0, 4)]; key != 0)
                keys.hold(key);
            engine.Tick();
            if (t % 10 == 0) {
                expectUnmarkedCellsStayAlone(engine, view);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

} // namespace
} // namespace zovuz::test
