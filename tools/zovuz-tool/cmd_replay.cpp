#include "commands.h"

#include <ostream>

#include "cave/kodovani.h"
#include "edition_cave.h"
#include "rules/dump.h"
#include "rules/engine.h"
#include "rules/replay_reader.h"

namespace zovuz::tool {

int runReplay(const Args& arguments, Io& io)
{
    constexpr const char* Usage = "usage: zovuz-tool replay FILE.tpr [--edition E] [--dump]";
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    if (!edition)
        return fail(io, Usage);
    std::string path;
    bool dump = false;
    for (const std::string& arg : args) {
        if (arg == "--dump")
            dump = true;
        else if (path.empty() && !arg.starts_with("--"))
            path = arg;
        else
            return fail(io, Usage);
    }
    if (path.empty())
        return fail(io, Usage);

    std::optional<ReplayReader> reader = ReplayReader::open(path);
    if (!reader)
        return fail(io, "cannot read recording " + path);

    // Nothing is drawn, no key is read, and the generator only picks the pitch of a diamond's note.
    GameView view;
    NoKeys keys;
    SeededRandom generator(0);
    Engine engine(view, keys, generator, *edition);
    engine.Replay(reader->caveLine(), *reader);
    engine.setCellMessages(messagesAfterCells(Decode(reader->caveLine()), *edition));
    engine.Start();
    while (engine.running())
        engine.Tick();

    io.out << DumpState(engine, dump);
    return engine.won() ? 0 : 1;
}

} // namespace zovuz::tool
