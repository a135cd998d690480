/*
 * Runs the play command: it reads the options, loads the cave by the chosen edition's rules, and
 * drives an Engine headless with one scripted key letter per tick. takeEdition strips --edition
 * first, because parseOptions rejects any option it does not know. The engine is set up in full
 * before Start, and each tick selects its letter before Tick. Afterwards the game is written as a
 * recording if --record was given, and the state is dumped if --dump was given. The exit status is
 * 0 for a win and 1 otherwise, while fail and usageError return 2.
 */
#include "commands.h"

#include <ostream>
#include <random>

#include "cave/atomic_file.h"
#include "edition_cave.h"
#include "number_argument.h"
#include "rules/dump.h"
#include "rules/engine.h"
#include "rules/key_script.h"

namespace zovuz::tool {

namespace {

// The parsed command line. A cave of -1 means --cave was not given, haveKeys lets parseOptions
// require --keys, and haveSeed chooses between the given seed and a random one.
struct PlayOptions {
    std::string path;
    int cave = -1;
    std::string keys;
    bool haveKeys = false;
    std::uint64_t seed = 0;
    bool haveSeed = false;
    std::string recordPath;
    bool dump = false;
};

// Each option that takes a value matches only when another argument follows it. So a trailing
// "--cave" falls through to the last branch and is rejected, since it starts with "--". The first
// argument not starting with "--" becomes the path, and a second such argument is rejected.
bool parseOptions(const Args& args, PlayOptions& o)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--dump") {
            o.dump = true;
        } else if (arg == "--cave" && hasValue) {
            // ++i consumes the value, so the loop does not read it again as an argument.
            if (!parseNumber(args[++i], o.cave) || o.cave < 0)
                return false;
        } else if (arg == "--keys" && hasValue) {
            o.keys = args[++i];
            o.haveKeys = true;
        } else if (arg == "--seed" && hasValue) {
            if (!parseNumber(args[++i], o.seed))
                return false;
            o.haveSeed = true;
        } else if (arg == "--record" && hasValue) {
            o.recordPath = args[++i];
        } else if (o.path.empty() && !arg.starts_with("--")) {
            o.path = arg;
        } else {
            return false;
        }
    }
    // The path, the cave and the keys are required; the seed, the recording and the dump are
    // optional.
    return !o.path.empty() && o.cave >= 0 && o.haveKeys;
}

} // namespace

const char* const PlayHelp = R"(Play cave N of FILE headless, one tick for every letter of KEYS, until the letters run out or the dog
enters the open exit. The points start from 0, as in a replay, so that the recording replays to the same
state. Nothing is printed without --dump.

Arguments:
  FILE              the collection (.tp) or, with --edition, the game file (.tp of 0.99, .tap of 0.9)
  --cave N          the number of the cave, from 1
  --keys KEYS       the keys held in each tick, one letter per tick (see Keys)
  --edition E       the edition whose rules and files apply (see zovuz-tool --help); the default is 0.9999
  --seed S          the seed of the random draws, a whole number from 0; without it a random seed
  --record OUT.tpr  save the game as a recording: a won game as the game saves it, an unfinished one as far
                    as it went
  --dump            print the state after the last tick as replay --dump prints it

Keys:
  .                 no key
  l u r d           the arrow key left, up, right or down: the dog moves, digs, collects or pushes
  L U R D           the arrow key with Shift held: the dog digs or collects the cell beside it without moving
  t                 Tab: steer the next live dog
  T                 Tab with Shift: steer the previous live dog
  1-9               the keypad digit: steer that dog

Exit status:
  0  the cave was won
  1  the keys ran out before the cave was won
  2  bad arguments, an unreadable file, no such cave, or a recording that could not be written
)";

int runPlay(const Args& arguments, Io& io)
{
    // The arguments are copied because takeEdition erases "--edition NAME" from the vector it
    // gets.
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    PlayOptions options;
    // A null edition means an unknown name, or --edition given without a name.
    if (!edition || !parseOptions(args, options))
        return usageError(io, "play");
    std::optional<ScriptedKeys> keys = ScriptedKeys::parse(options.keys);
    if (!keys)
        return fail(io, "keys may hold only . l u r d L U R D t T 1-9 (see zovuz-tool play --help)");
    EditionCaveResult loaded = loadEditionCave(options.path, options.cave, *edition);
    if (!loaded.error.empty())
        return fail(io, loaded.error);
    if (!loaded.cave)
        return fail(io, "no cave " + std::to_string(options.cave) + " in " + options.path);

    // Without --seed the seed comes from std::random_device, so two runs with the same keys can
    // differ wherever the rules draw random numbers.
    SeededRandom generator(options.haveSeed ? options.seed : std::random_device{}());
    NullGameView view;
    Engine engine(view, *keys, generator, *edition);
    // Points start from 0, as in a replay, so that the recording replays to the same state.
    engine.setPoints(0);
    // The engine is set to play live rather than to replay, while still recording when --record
    // asks for it, so the keys come from ScriptedKeys.
    engine.setReplay(false);
    engine.PaintCave(loaded.cave->line);
    engine.setCellMessages(std::move(loaded.cave->messages));
    engine.setRecording(!options.recordPath.empty());
    engine.Start();
    // The loop stops at whichever comes first: the letters run out or the engine stops running.
    // For example, KEYS "rr.d" gives at most four ticks.
    for (std::size_t i = 0; i < keys->length() && engine.running(); ++i) {
        // The tick is selected before Tick, so the engine reads letter i during that tick.
        keys->selectTick(i);
        engine.Tick();
    }

    if (!options.recordPath.empty()) {
        // A won game is saved as the game saves it; an unfinished one as far as it went.
        const std::string& recording = engine.won() ? engine.savedRecording() : engine.RecordBuffer();
        if (const SaveResult saved = writeFileAtomically(options.recordPath, recording); !saved)
            return fail(io, "cannot write " + options.recordPath + ": " + saved.reason);
    }
    if (options.dump)
        io.out << DumpState(engine, true);
    // A game that ran out of keys and a game that stopped without a win both give 1.
    return engine.won() ? 0 : 1;
}

} // namespace zovuz::tool
