/*
 * Runs one solve on several threads and turns what they find into a result. start() gives each
 * thread a CaveSearch with its own seed, search order and share of the snapshot budget. All
 * searches share one Shared block: the stop flag, the counters that progress() reads, and the
 * found game under its mutex. wait() joins the threads, then replays the found game to get the
 * recording, ticks and points. The destructor sets stop and joins, so no thread outlives the
 * object its lambda points at.
 */
#include "solver/solver.h"

#include "solver/cave_search.h"

namespace zovuz::solver {

namespace {

// Bytes of snapshots all threads together may keep.
constexpr std::size_t SnapshotBudget = std::size_t{512} << 20;

// Plays the found game once more from the start, in recording mode: the recording, its length and points.
SolveResult replayFound(const SolveRequest& request, const FoundGame& game)
{
    // A fresh engine with no view, driven by its own keyboard and generator, separate from the
    // engines the searches used.
    NullGameView view;
    SolverKeys keys;
    SolverRandom random;
    Engine engine(view, keys, random, *request.edition);
    SearchStart start;
    start.edition = request.edition;
    start.caveLine = request.caveLine;
    start.messages = request.messages;
    setUpCave(engine, start);
    engine.setRecording(true);
    for (const Leg& leg : game) {
        // Each leg restores the generator state its keys were searched with, so every random draw
        // in the replay matches the search.
        random.setState(leg.generator);
        for (const std::uint8_t key : leg.keys) {
            keys.press(TickInput::unpack(key));
            engine.Tick();
        }
    }
    SolveResult result;
    if (!engine.won())
        return result;
    result.won = true;
    result.recording = engine.savedRecording();
    result.ticks = engine.ticks();
    // Pays the remaining seconds one at a time until the engine reports none left, so the points
    // include them as at a win.
    while (engine.payCountdownSecond()) {
    }
    result.points = engine.points();
    return result;
}

} // namespace

Solver::Solver(SolveRequest request) : m_request(std::move(request)), m_shared(std::make_unique<Shared>())
{
    if (m_request.threads < 1)
        m_request.threads = 1;
}

Solver::~Solver()
{
    cancel();
    for (std::thread& t : m_threads)
        if (t.joinable())
            t.join();
}

void Solver::start()
{
    using namespace std::chrono;
    m_shared->started = steady_clock::now();
    m_shared->deadline = m_shared->started + duration_cast<steady_clock::duration>(duration<double>(m_request.seconds));
    // Set before any thread starts, so finished() cannot read zero while threads are still being
    // launched.
    m_shared->searching = m_request.threads;
    for (int i = 0; i < m_request.threads; ++i) {
        SearchStart start;
        start.edition = m_request.edition;
        start.caveLine = m_request.caveLine;
        start.messages = m_request.messages;
        // Seeds are spaced by 1000003: with seed 1, thread 2 starts from 2000007.
        start.seed = m_request.seed + static_cast<std::uint64_t>(i) * 1000003u;
        start.variant = i;
        start.order = m_request.threads == 1 ? SearchOrder::Both : i == 0 ? SearchOrder::Wide : SearchOrder::Deep;
        // With two threads, each search may keep 256 MiB of snapshots.
        start.snapshotBudget = SnapshotBudget / static_cast<std::size_t>(m_request.threads);
        m_threads.emplace_back([this, start] {
            {
                CaveSearch search(start, *m_shared);
                search.run();
            }
            // Decremented only after the search object is destroyed, so finished() turns true once
            // every search has released its state.
            --m_shared->searching;
        });
    }
}

void Solver::cancel()
{
    // exchange returns the old flag, so cancelled is set only when this call is the one that
    // raised stop; a stop already set leaves cancelled as it is.
    if (!m_shared->stop.exchange(true))
        m_shared->cancelled = true;
}

bool Solver::finished() const { return m_shared->searching.load() == 0; }

SolveProgress Solver::progress() const
{
    SolveProgress p;
    p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_shared->started).count();
    p.states = m_shared->states.load(std::memory_order_relaxed);
    p.ticks = m_shared->ticks.load(std::memory_order_relaxed);
    p.mostDiamonds = m_shared->mostDiamonds.load(std::memory_order_relaxed);
    p.deepestTicks = m_shared->deepest.load(std::memory_order_relaxed);
    return p;
}

SolveResult Solver::wait()
{
    for (std::thread& t : m_threads)
        if (t.joinable())
            t.join();
    const SolveProgress p = progress();
    SolveResult result;
    {
        const std::lock_guard lock(m_shared->mutex);
        if (m_shared->found)
            result = replayFound(m_request, *m_shared->found);
    }
    // A won game is never reported as cancelled.
    result.cancelled = !result.won && m_shared->cancelled;
    result.seconds = p.seconds;
    result.states = p.states;
    return result;
}

} // namespace zovuz::solver
