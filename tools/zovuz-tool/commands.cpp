#include "commands.h"

#include <algorithm>

#include <ostream>

namespace zovuz::tool {

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"decode", "FILE [--edition E]", "print every line of FILE unscrambled, in UTF-8", runDecode},
        {"encode", "", "scramble each UTF-8 line of standard input", runEncode},
        {"info", "FILE [--edition E]", "describe a collection (or an old game file)", runInfo},
        {"replay", "FILE.tpr [--edition E] [--dump]", "replay a recording headless and print the state after it",
         runReplay},
        {"play", "FILE --cave N --keys KEYS [--edition E] [--seed S] [--record OUT.tpr] [--dump]",
         "play a cave (of a collection or an old game file) with scripted keys, one per tick", runPlay},
        {"pack", "SOURCE -o OUT [--edition E]",
         "write a collection (or an old game file) from its readable source (UTF-8)", runPack},
        {"render", "FILE.tp --cave N [--cell PIXELS] -o OUT.png", "draw a cave as the game shows it at set-up",
         runRender},
    };
    return table;
}

int fail(Io& io, const std::string& message)
{
    io.err << "zovuz-tool: " << message << '\n';
    return 2;
}

const Edition* takeEdition(Args& args)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--edition")
            continue;
        const Edition* edition = i + 1 < args.size() ? Edition::byToolName(args[i + 1]) : nullptr;
        args.erase(args.begin() + i, args.begin() + std::min(i + 2, args.size()));
        return edition;
    }
    return &Edition::current();
}

namespace {

void printHelp(std::ostream& out)
{
    out << "Usage: zovuz-tool COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const Command& c : commands()) {
        std::string head = std::string(c.name) + (*c.usage ? " " : "") + c.usage;
        out << "  " << head << std::string(head.size() < 34 ? 34 - head.size() : 1, ' ') << c.summary << '\n';
    }
    out << "\nE names an edition: 0.9999 (the default), 0.999, 0.99 or 0.9.\n"
        << "Exit status: 0 success, 1 a game that was not won, 2 bad arguments or an unreadable file.\n";
}

} // namespace

int runTool(const Args& args, Io& io)
{
    if (args.empty())
        return printHelp(io.err), 2;
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help")
        return printHelp(io.out), 0;
    for (const Command& c : commands())
        if (args[0] == c.name)
            return c.run(Args(args.begin() + 1, args.end()), io);
    return fail(io, "unknown command '" + args[0] + "' (see zovuz-tool --help)");
}

} // namespace zovuz::tool
