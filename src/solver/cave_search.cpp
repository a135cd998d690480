/*
 * Runs one thread's best-first search over game states, replaying recorded keys through a headless
 * engine until a win, the shared stop flag or the deadline. Each Node keeps its parent, its span
 * of keys in m_keyArena, the generator states around those keys and sometimes an engine snapshot;
 * expand rebuilds a node with materialize, offers moves from movesFrom and addMovesOf, plays each
 * with play from the node's snapshot, and queues the states that survive the position-hash check.
 * Snapshots are held within a byte budget and dropped oldest first; the root's snapshot is never
 * dropped. A win is turned by reportWin into legs from the root, stored once under the shared
 * mutex, after which every search sees stop and ends.
 */
#include "solver/cave_search.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace zovuz::solver {

namespace {

// How many moves of each kind a dog gets from one state, nearest first; other dogs than the active one get fewer.
constexpr std::size_t MovesPerKind = 6;
// The limit addMovesOf gets for each dog other than the active one when the cave is played with
// several.
constexpr std::size_t MovesPerKindOtherDog = 3;
// Per dog, walks to cells picked at random from the reached ones (never the first), drawn from
// m_choices so each thread picks differently.
constexpr std::size_t RandomWalks = 2;
constexpr std::size_t MovesBesideLoose = 0;
// A step the dog could not take is tried again for a few ticks (something may move out of its way).
constexpr int TriesPerStep = 3;
// A push succeeds with chance 1/4 per tick (1/2 for a magic stone).
constexpr int TriesPerPush = 16;
// Ticks with no keys run after each move; a dog that dies in them gets DoomedPenalty.
constexpr int IdleTicksAfterMove = 2;
constexpr int ShortWait = 3;
// The 12-tick wait is offered twice, the second time with the generator reseeded.
constexpr int LongWait = 12;

// Noise for the deep order, drawn uniformly from [0, 2e4): enough to reorder states one collected
// diamond apart (1e4 in PositionScore), far too little to reorder one diamond in reach (1e6).
constexpr double NoiseRange = 2e4;
// Larger than PositionScore's 1e12 for an open exit, so a doomed state with the exit open ranks
// below an otherwise equal safe one with it shut; smaller than the 4e12 for a route to the exit.
constexpr double DoomedPenalty = 1.5e12;

// Gives the snatch move for a diamond with something resting or falling on it.
bool isLoose(const PlayField& f, int x, int y) { return f.fall(x, y) == Fall::Resting || f.fall(x, y) == Fall::Falling; }

// An earth cell whose emptying sets something going: a loose object above it falls, a growing wall beside it
// along its axis grows into it.
bool startsSomething(const PlayField& f, int x, int y)
{
    // Only a resting object above counts; one already falling does not.
    return f.fall(x, y - 1) == Fall::Resting || f.obj(x - 1, y) == Obj::GrowingWallH
           || f.obj(x + 1, y) == Obj::GrowingWallH || f.obj(x, y - 1) == Obj::GrowingWallV
           || f.obj(x, y + 1) == Obj::GrowingWallV;
}

// Amoeba is not counted.
bool isCreature(int o) { return o == Obj::Firefly || o == Obj::Butterfly || o == Obj::Fly; }

bool besideCreature(const PlayField& f, int x, int y)
{
    // The four cells sharing an edge with (x, y); diagonals do not count.
    return isCreature(f.obj(x - 1, y)) || isCreature(f.obj(x + 1, y)) || isCreature(f.obj(x, y - 1))
           || isCreature(f.obj(x, y + 1));
}

} // namespace

// Raises value to at least `to`: on failure compare_exchange_weak reloads `now`, so the loop ends
// once the stored value is already at least `to` or the exchange succeeds; spurious failures
// retry. Relaxed order imposes no ordering on other memory.
void Solver::Shared::raise(std::atomic<long>& value, long to)
{
    long now = value.load(std::memory_order_relaxed);
    while (now < to && !value.compare_exchange_weak(now, to, std::memory_order_relaxed)) {
    }
}

void Solver::Shared::raise(std::atomic<int>& value, int to)
{
    int now = value.load(std::memory_order_relaxed);
    while (now < to && !value.compare_exchange_weak(now, to, std::memory_order_relaxed)) {
    }
}

void setUpCave(Engine& engine, const SearchStart& start)
{
    engine.setPoints(0);
    engine.setReplay(false);
    engine.PaintCave(start.caveLine);
    engine.setCellMessages(start.messages);
    engine.Start();
}

// m_view, m_keys and m_random are declared before m_engine, so they exist when the engine is built
// on them. m_choices mixes the seed with the variant, so threads sharing a seed still choose
// differently.
CaveSearch::CaveSearch(const SearchStart& start, Solver::Shared& shared)
    : m_start(start), m_shared(shared), m_engine(m_view, m_keys, m_random, *start.edition),
      m_choices(start.seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(start.variant))
{
    setUpCave(m_engine, m_start);
    // Set after setUpCave, so whatever setup drew, the first tick starts from the seed.
    m_random.setState(m_start.seed);
    Node root;
    root.generatorAtStart = m_start.seed;
    root.generatorAfter = m_start.seed;
    // The root is never pushed on m_kept nor counted in m_snapshotBytes, so its snapshot is never
    // dropped and materialize always finds a snapshot on the way up.
    root.snapshot = std::make_unique<Engine::Snapshot>();
    m_engine.saveState(*root.snapshot);
    m_nodes.push_back(std::move(root));
    m_rootGenerator = m_start.seed;
    // The root's position is taken as reached in 0 ticks, so no later line returns to it.
    m_seen.emplace(m_engine.positionHash(), 0);
}

bool CaveSearch::timeToStop() const
{
    return m_shared.stop.load(std::memory_order_relaxed) || std::chrono::steady_clock::now() >= m_shared.deadline;
}

void CaveSearch::run()
{
    // Both queues get the root; with one order the other queue only ever holds it, and once
    // expanded it is skipped.
    for (auto& open : m_open)
        open.push({0.0, 0});
    // Both ways take turns; a node reached by both is expanded once.
    bool deepTurn = m_start.order == SearchOrder::Deep;
    while (!timeToStop()) {
        if (m_start.order == SearchOrder::Both)
            deepTurn = !deepTurn;
        // The priority queues pop the largest value first, ties going to the larger id. An empty
        // queue falls back to the other; both empty ends the search.
        auto* open = &m_open[deepTurn ? 1 : 0];
        if (open->empty())
            open = &m_open[deepTurn ? 0 : 1];
        if (open->empty())
            break;
        const int id = open->top().second;
        open->pop();
        // A node in both queues is popped twice; the flag makes the second pop a no-op.
        if (m_nodes[static_cast<std::size_t>(id)].expanded)
            continue;
        m_nodes[static_cast<std::size_t>(id)].expanded = true;
        expand(id);
    }
    // Flushes the ticks tick has not yet added to the shared count.
    m_shared.ticks.fetch_add(m_unreportedTicks, std::memory_order_relaxed);
    m_unreportedTicks = 0;
}

void CaveSearch::materialize(int id)
{
    std::vector<int> chain;
    int kept = id;
    // Finds the nearest node on the parent chain with a snapshot. For node 7 under 3 under root 0,
    // with only the root kept: chain is [7, 3], the root is restored, then 3's keys and 7's keys
    // are replayed.
    while (!m_nodes[static_cast<std::size_t>(kept)].snapshot) {
        chain.push_back(kept);
        kept = m_nodes[static_cast<std::size_t>(kept)].parent;
    }
    const Node& from = m_nodes[static_cast<std::size_t>(kept)];
    m_engine.restoreState(*from.snapshot);
    // Used as is only when `id` itself holds a snapshot; otherwise each replayed node sets its own
    // starting state.
    m_random.setState(from.generatorAfter);
    std::vector<std::uint8_t> unused;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Node& node = m_nodes[static_cast<std::size_t>(*it)];
        m_random.setState(node.generatorAtStart);
        for (std::uint32_t k = 0; k < node.keysLength; ++k) {
            unused.clear();
            // Replayed keys go to a scratch vector and are dropped; the ticks still count in
            // m_unreportedTicks.
            tick(TickInput::unpack(m_keyArena[node.keysBegin + k]), unused);
        }
    }
}

void CaveSearch::keepSnapshot(int id)
{
    Node& node = m_nodes[static_cast<std::size_t>(id)];
    if (node.snapshot)
        return;
    node.snapshot = std::make_unique<Engine::Snapshot>();
    m_engine.saveState(*node.snapshot);
    m_snapshotBytes += node.snapshot->bytes();
    m_kept.push(id);
    // The oldest snapshots go first; their nodes are rebuilt from an ancestor if they are needed again.
    while (m_snapshotBytes > m_start.snapshotBudget && m_kept.front() != id) {
        Node& old = m_nodes[static_cast<std::size_t>(m_kept.front())];
        m_kept.pop();
        m_snapshotBytes -= old.snapshot->bytes();
        old.snapshot.reset();
    }
}

void CaveSearch::expand(int id)
{
    materialize(id);
    // Every move below restarts from this snapshot rather than replaying the line again.
    keepSnapshot(id);
    m_nodes[static_cast<std::size_t>(id)].generatorAfter = m_random.state();
    const std::uint64_t after = m_random.state();
    const long ticksBefore = m_nodes[static_cast<std::size_t>(id)].ticks;
    const std::vector<Move> moves = movesFrom(m_engine.field());

    std::vector<std::uint8_t> keys;
    for (const Move& move : moves) {
        // Stopping here leaves the node marked expanded with its remaining moves never tried.
        if (timeToStop())
            return;
        m_engine.restoreState(*m_nodes[static_cast<std::size_t>(id)].snapshot);
        // Moves with a variant draw from a generator mixed from `after`, so the two 12-tick waits
        // differ.
        const std::uint64_t generator = move.variant == 0 ? after : mixSeed(after, static_cast<std::uint64_t>(move.variant));
        m_random.setState(generator);
        keys.clear();
        const Outcome outcome = play(move, keys);
        if (outcome == Outcome::Failed)
            continue;
        if (outcome == Outcome::Won) {
            // Exit walks come first in the move list, so a win from one ends the expansion before
            // other moves run.
            reportWin(id, generator, keys);
            return;
        }
        if (m_engine.timeIsOut())
            continue;
        const long ticks = ticksBefore + static_cast<long>(keys.size());
        // A position is kept only on first reach or with strictly fewer ticks: seen at 120,
        // reached again at 120 it is skipped, at 95 the record becomes 95 and a new child is
        // queued while the older node stays queued.
        const auto [seen, fresh] = m_seen.try_emplace(m_engine.positionHash(), ticks);
        if (!fresh) {
            if (seen->second <= ticks)
                continue;
            seen->second = ticks;
        }
        // Read before survivesIdleTicks, whose ticks are not recorded in `keys`, so a replay of
        // the keys ends in this state.
        const std::uint64_t generatorAfter = m_random.state();
        const PlayField& f = m_engine.field();
        // Going wide, the shortest line is preferred among equals; going deep, the longest, with noise.
        double value = m_score.of(f);
        m_shared.raise(m_shared.mostDiamonds, f.DiamondsCollected);
        m_shared.raise(m_shared.deepest, ticks);
        // A dog that dies standing still may yet run (from a blast it set off itself, say): such a state is
        // kept, behind every safe one.
        if (!survivesIdleTicks(f.ActiveDog, IdleTicksAfterMove))
            value -= DoomedPenalty;

        Node node;
        node.parent = id;
        node.keysBegin = static_cast<std::uint32_t>(m_keyArena.size());
        node.keysLength = static_cast<std::uint32_t>(keys.size());
        node.generatorAtStart = generator;
        node.generatorAfter = generatorAfter;
        node.ticks = ticks;
        m_keyArena.insert(m_keyArena.end(), keys.begin(), keys.end());
        m_nodes.push_back(std::move(node));
        const int child = static_cast<int>(m_nodes.size() - 1);
        // Worked: value 5e6 at 40 ticks is pushed wide as 4,999,960 and deep as 5,000,040 plus
        // noise.
        if (m_start.order != SearchOrder::Deep)
            m_open[0].push({value - static_cast<double>(ticks), child});
        if (m_start.order != SearchOrder::Wide)
            m_open[1].push({value + static_cast<double>(ticks)
                                + std::uniform_real_distribution<double>(0.0, NoiseRange)(m_choices),
                            child});
        m_shared.states.fetch_add(1, std::memory_order_relaxed);
    }
}

std::vector<CaveSearch::Move> CaveSearch::movesFrom(const PlayField& f)
{
    std::vector<Move> moves;
    // The active dog gets the larger limit; in a cave played with several, each other dog gets the
    // smaller one.
    addMovesOf(f, f.ActiveDog, MovesPerKind, moves);
    if (f.MultiDog)
        for (int dog = 1; dog <= f.DogCount; ++dog)
            if (dog != f.ActiveDog)
                addMovesOf(f, dog, MovesPerKindOtherDog, moves);
    // Waits: 1, 3 and 12 ticks, then 12 again with variant 1.
    moves.push_back({MoveKind::Wait, f.ActiveDog, {}, Arrow::None, 1, 0});
    moves.push_back({MoveKind::Wait, f.ActiveDog, {}, Arrow::None, ShortWait, 0});
    moves.push_back({MoveKind::Wait, f.ActiveDog, {}, Arrow::None, LongWait, 0});
    moves.push_back({MoveKind::Wait, f.ActiveDog, {}, Arrow::None, LongWait, 1});
    return moves;
}

void CaveSearch::addMovesOf(const PlayField& f, int dog, std::size_t limit, std::vector<Move>& moves)
{
    const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
    // Skips a dead dog and one whose record does not point at a dog cell; every cell reached later
    // therefore differs from the dog's own, so each path has at least one arrow and back() is
    // safe.
    if (!d.Alive || f.obj(d.X, d.Y) != Obj::Dog)
        return;
    m_walk.build(f, d.X, d.Y);
    const std::vector<CellPos>& reached = m_walk.reached();
    std::size_t diamonds = 0, snatches = 0, releases = 0, pushes = 0, besides = 0, touches = 0;
    const bool spareDog = anotherDogLives(f, dog);
    for (const CellPos c : reached) {
        const int o = f.obj(c.x, c.y);
        if (o == Obj::Exit) {
            // Put at the front of all moves so far, including those of dogs added earlier, so
            // exits are tried first.
            moves.insert(moves.begin(), Move{MoveKind::Walk, dog, m_walk.pathTo(c.x, c.y), Arrow::None, 0, 0});
            continue;
        }
        if (o == Obj::Diamond && diamonds < limit) {
            ++diamonds;
            std::vector<Arrow> path = m_walk.pathTo(c.x, c.y);
            // The snatch stops one cell short and takes the diamond with the action key, so the
            // dog never steps in under the loose object above it.
            if (isLoose(f, c.x, c.y - 1) && snatches < limit) {
                ++snatches;
                const Arrow last = path.back();
                moves.push_back({MoveKind::Snatch, dog, {path.begin(), path.end() - 1}, last, 0, 0});
            }
            moves.push_back({MoveKind::Walk, dog, std::move(path), Arrow::None, 0, 0});
        } else if (o == Obj::Earth && besides < MovesBesideLoose
                   && (f.fall(c.x - 1, c.y) == Fall::Resting || f.fall(c.x + 1, c.y) == Fall::Resting)
                   && !startsSomething(f, c.x, c.y)) {
            // Room beside a stone, for pushing it there or letting it roll.
            ++besides;
            std::vector<Arrow> path = m_walk.pathTo(c.x, c.y);
            const Arrow last = path.back();
            moves.push_back({MoveKind::Snatch, dog, {path.begin(), path.end() - 1}, last, 0, 0});
        } else if (o == Obj::Earth && releases < limit && startsSomething(f, c.x, c.y)) {
            // Stepping in empties the cell once the dog walks on; digging it from beside empties it at once.
            ++releases;
            std::vector<Arrow> path = m_walk.pathTo(c.x, c.y);
            const Arrow last = path.back();
            moves.push_back({MoveKind::Snatch, dog, {path.begin(), path.end() - 1}, last, 0, 0});
            moves.push_back({MoveKind::Walk, dog, std::move(path), Arrow::None, 0, 0});
        }
        // With another dog to go on, a dog may walk up to a creature, which explodes as they touch.
        if (spareDog && touches < limit && besideCreature(f, c.x, c.y)) {
            ++touches;
            moves.push_back({MoveKind::Walk, dog, m_walk.pathTo(c.x, c.y), Arrow::None, 0, 0});
        }
        // A single count covers both sides. Example: dog reaches (5,3), a resting stone at (6,3),
        // (7,3) empty: a Push and a PushInPlace to the Right are added.
        for (const Arrow side : {Arrow::Left, Arrow::Right}) {
            const int dx = stepOf(side).dx;
            const int so = f.obj(c.x + dx, c.y);
            if (pushes < limit && (so == Obj::Stone || so == Obj::MagicStone) && f.fall(c.x + dx, c.y) == Fall::Resting
                && f.obj(c.x + 2 * dx, c.y) == Obj::Empty) {
                ++pushes;
                moves.push_back({MoveKind::Push, dog, m_walk.pathTo(c.x, c.y), side, 0, 0});
                // With the action key the dog pushes without following the stone, and stays out from under
                // whatever falls in behind it.
                moves.push_back({MoveKind::PushInPlace, dog, m_walk.pathTo(c.x, c.y), side, 0, 0});
            }
        }
    }
    // With one reached cell the modulo would divide by zero; index 1 onward skips the first cell.
    if (reached.size() > 1)
        for (std::size_t i = 0; i < RandomWalks; ++i) {
            const CellPos c = reached[1 + m_choices() % (reached.size() - 1)];
            moves.push_back({MoveKind::Walk, dog, m_walk.pathTo(c.x, c.y), Arrow::None, 0, 0});
        }
}

bool CaveSearch::tick(TickInput input, std::vector<std::uint8_t>& keys)
{
    // Recorded before pressing, so the key list replays exactly what ran.
    keys.push_back(input.packed());
    m_keys.press(input);
    m_engine.Tick();
    // Adds to the shared atomic once per 4096 ticks rather than each tick.
    if (++m_unreportedTicks == 4096) {
        m_shared.ticks.fetch_add(m_unreportedTicks, std::memory_order_relaxed);
        m_unreportedTicks = 0;
    }
    return m_engine.running();
}

bool CaveSearch::dogStandsAt(int dog, int x, int y) const
{
    const PlayField& f = m_engine.field();
    const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
    return d.X == x && d.Y == y && f.obj(x, y) == Obj::Dog;
}

CaveSearch::Outcome CaveSearch::play(const Move& move, std::vector<std::uint8_t>& keys)
{
    // A reference to the live field, so every check below sees the state after the latest tick.
    const PlayField& f = m_engine.field();
    const int dog = move.dog;
    bool first = true;
    // The first tick switches to the move's dog with its keypad digit.
    auto input = [&](Arrow arrow, bool action) {
        TickInput in{arrow, action, 0};
        if (first && f.ActiveDog != dog)
            in.dog = dog;
        first = false;
        return in;
    };
    // Running out of time or the engine stopping counts as Failed unless the cave was won.
    auto ended = [&] { return m_engine.won() ? Outcome::Won : Outcome::Failed; };
    auto alive = [&] {
        const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
        return f.obj(d.X, d.Y) == Obj::Dog;
    };
    // A dog lost while the player has another to steer may have been given on purpose (a creature it touches
    // explodes, a stone that crushes it blasts a wall): the move ends there and the position is judged.
    auto lost = [&] { return anotherDogLives(f, dog) ? Outcome::Reached : Outcome::Failed; };

    if (move.kind == MoveKind::Wait) {
        for (int i = 0; i < move.waitTicks; ++i)
            if (m_engine.timeIsOut() || !tick(input(Arrow::None, false), keys))
                return ended();
        return alive() ? Outcome::Reached : lost();
    }
    for (const Arrow arrow : move.path) {
        const Step s = stepOf(arrow);
        const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
        // The target comes from the dog's position before the step, so a step that takes over one
        // tick still counts once the dog stands there.
        const int tx = d.X + s.dx, ty = d.Y + s.dy;
        bool moved = false;
        for (int attempt = 0; attempt < TriesPerStep && !moved; ++attempt) {
            if (m_engine.timeIsOut() || !tick(input(arrow, false), keys))
                return ended();
            if (!alive())
                return lost();
            // Some other dog became active, so the rest of the path would steer the wrong dog.
            if (f.ActiveDog != dog)
                return Outcome::Failed;
            moved = dogStandsAt(dog, tx, ty);
        }
        if (!moved)
            return Outcome::Failed;
    }
    if (move.kind == MoveKind::Snatch) {
        const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
        const int tx = d.X + stepOf(move.last).dx, ty = d.Y + stepOf(move.last).dy;
        const int before = f.obj(tx, ty);
        if (m_engine.timeIsOut() || !tick(input(move.last, true), keys))
            return ended();
        if (!alive())
            return lost();
        // Reached only if the object in the target cell changed, such as a diamond taken or earth
        // dug.
        return f.obj(tx, ty) != before ? Outcome::Reached : Outcome::Failed;
    }
    if (move.kind == MoveKind::Push || move.kind == MoveKind::PushInPlace) {
        const bool inPlace = move.kind == MoveKind::PushInPlace;
        const Step s = stepOf(move.last);
        const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
        const int sx = d.X + s.dx, sy = d.Y + s.dy;
        const int stone = f.obj(sx, sy);
        // At the 1/4 chance per tick from the comment above, all 16 tries fail with chance
        // (3/4)^16, about 1%.
        for (int attempt = 0; attempt < TriesPerPush; ++attempt) {
            if (m_engine.timeIsOut() || !tick(input(move.last, inPlace), keys))
                return ended();
            if (!alive())
                return lost();
            if (f.ActiveDog != dog)
                return Outcome::Failed;
            // The stone's kind must now be one cell further and gone from where it was.
            if (f.obj(sx + s.dx, sy) == stone && f.obj(sx, sy) != stone)
                return Outcome::Reached;
        }
        return Outcome::Failed;
    }
    return alive() ? Outcome::Reached : lost();
}

bool CaveSearch::survivesIdleTicks(int dog, int count)
{
    std::vector<std::uint8_t> unused;
    for (int i = 0; i < count; ++i) {
        // Empty input; a cave won during these ticks counts as surviving.
        if (!tick(TickInput{}, unused))
            return m_engine.won();
        const PlayField& f = m_engine.field();
        const DogRecord& d = f.Dogs[static_cast<std::size_t>(dog)];
        if (f.obj(d.X, d.Y) != Obj::Dog)
            return false;
    }
    return true;
}

void CaveSearch::reportWin(int parent, std::uint64_t generator, const std::vector<std::uint8_t>& keys)
{
    FoundGame game;
    game.push_back({generator, keys});
    // Walks up from the winning move's parent, stopping before the root at id 0, whose leg is
    // added with no keys so the game opens with the root's generator.
    for (int id = parent; id > 0; id = m_nodes[static_cast<std::size_t>(id)].parent) {
        const Node& node = m_nodes[static_cast<std::size_t>(id)];
        game.push_back({node.generatorAtStart,
                        {m_keyArena.begin() + node.keysBegin, m_keyArena.begin() + node.keysBegin + node.keysLength}});
    }
    game.push_back({m_rootGenerator, {}});
    // Legs were gathered winning move first; reversed, the root comes first.
    std::reverse(game.begin(), game.end());
    const std::lock_guard lock(m_shared.mutex);
    // Another thread may have stored a game already; the first one stays.
    if (!m_shared.found)
        m_shared.found = std::move(game);
    // Every search's timeToStop sees this flag, so all threads end.
    m_shared.stop = true;
}

} // namespace zovuz::solver
