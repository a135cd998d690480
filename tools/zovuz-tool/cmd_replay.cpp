/*
 * Runs the replay command: it strips --edition, accepts only one path and --dump, and opens the
 * recording with ReplayReader. An Engine then plays the recording's cave line with the reader as
 * its source, set up before Start. The loop ticks until the engine stops running, and DumpState
 * prints the final state. The exit status is 0 if the recording won the cave and 1 otherwise.
 */
#include "commands.h"

#include <ostream>

#include "cave/kodovani.h"
#include "edition_cave.h"
#include "rules/dump.h"
#include "rules/engine.h"
#include "rules/replay_reader.h"

namespace zovuz::tool {

const char* const ReplayHelp = R"(Replay a recording headless, taking every key and every random draw from the file, from its first tick
line until the dog enters the exit or the recording ends, and print the state after it, one "name: value" a
line: ticks, won (yes or no), time, diamonds (collected of needed), value (of a diamond), points, exit (open
or closed), amoeba, magic, active (the dog steered), multidog (yes or no) and dogs (each dog's number with +
alive or - dead). The points start from 0, as in the game's own replay.

Arguments:
  FILE.tpr       the recording
  --edition E    the edition that recorded it (see zovuz-tool --help); the default is 0.9999, the only
                 edition whose game records; the older editions' recordings come from zovuz-tool play
  --dump         print the cave after the last tick too: "grid:" and a row of letters for every row of the
                 cave, then "fall:" and a row of fall states (0 to 3)

Exit status:
  0  the recording won the cave
  1  the recording ended before the cave was won
  2  bad arguments or an unreadable recording
)";

int runReplay(const Args& arguments, Io& io)
{
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    if (!edition)
        return usageError(io, "replay");
    std::string path;
    bool dump = false;
    // Any argument other than --dump and a single path is a usage error, including a second path.
    for (const std::string& arg : args) {
        if (arg == "--dump")
            dump = true;
        else if (path.empty() && !arg.starts_with("--"))
            path = arg;
        else
            return usageError(io, "replay");
    }
    if (path.empty())
        return usageError(io, "replay");

    std::optional<ReplayReader> reader = ReplayReader::open(path);
    if (!reader)
        return fail(io, "cannot read recording " + path);

    // Nothing is drawn, no key is read, and the generator only picks the pitch of a diamond's note.
    NullGameView view;
    // NoKeys stands in for the keyboard, since the reader supplies what the game needs.
    NoKeys keys;
    SeededRandom generator(0);
    Engine engine(view, keys, generator, *edition);
    // The cave line and the reader are both handed to the engine before Start, so the first Tick
    // already plays from the recording.
    engine.Replay(reader->caveLine(), *reader);
    // The cell messages are derived here from the decoded cave line with the given edition's
    // rules, not read separately from the file.
    engine.setCellMessages(messagesAfterCells(Decode(reader->caveLine()), *edition));
    engine.Start();
    // There is no tick limit: the loop ends only when the engine stops running.
    while (engine.running())
        engine.Tick();

    // The second argument of DumpState decides whether the grid and fall rows follow the summary
    // lines.
    io.out << DumpState(engine, dump);
    return engine.won() ? 0 : 1;
}

} // namespace zovuz::tool
