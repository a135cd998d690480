/*
 * Holds the command table and the plumbing that all commands share. runTool looks up the first
 * argument in commands(), handles the help forms, and passes the rest of the arguments to that
 * command's run function. fail and usageError print one uniform error line and return 2.
 * takeEdition strips "--edition NAME" for the commands that accept it. The table is a
 * function-local static built on the first call, and its order is the order of the command list in
 * the help.
 */
#include "commands.h"

#include <algorithm>
#include <ostream>

namespace zovuz::tool {

const std::vector<Command>& commands()
{
    // The table is built once, on the first call. findCommand scans it in order, so each name
    // should appear once.
    static const std::vector<Command> table = {
        {"decode", "FILE [--edition E]", "print every line of a file unscrambled, in UTF-8", DecodeHelp, runDecode},
        {"encode", "", "scramble each UTF-8 line of standard input", EncodeHelp, runEncode},
        {"info", "FILE [--edition E]", "describe a collection (or an old game file)", InfoHelp, runInfo},
        {"replay", "FILE.tpr [--edition E] [--dump]", "replay a recording headless and print the state after it",
         ReplayHelp, runReplay},
        {"play", "FILE --cave N --keys KEYS [--edition E] [--seed S] [--record OUT.tpr] [--dump]",
         "play a cave with scripted keys, one per tick", PlayHelp, runPlay},
        {"pack", "SOURCE -o OUT [--edition E]", "write a collection (or an old game file) from its readable source",
         PackHelp, runPack},
        {"render", "FILE.tp --cave N [--cell PIXELS] -o OUT.png", "draw a cave as the game shows it at set-up",
         RenderHelp, runRender},
        {"check", "FILE --cave N [--edition E]", "prove from the cave alone that it cannot be won", CheckHelp, runCheck},
        {"solve", "FILE --cave N [--edition E] [--seconds S] [--threads T] [--seed S] [--record OUT.tpr]",
         "search for a winning game and write it as a recording", SolveHelp, runSolve},
    };
    return table;
}

// Every error goes to standard error with the "zovuz-tool: " prefix, and the status is always 2.
int fail(Io& io, const std::string& message)
{
    io.err << "zovuz-tool: " << message << '\n';
    return 2;
}

namespace {

const Command* findCommand(const std::string& name)
{
    for (const Command& c : commands())
        if (name == c.name)
            return &c;
    return nullptr;
}

std::string usageLine(const Command& c)
{
    // An empty arguments string, as for encode, leaves no trailing blank, giving "zovuz-tool
    // encode".
    return std::string("zovuz-tool ") + c.name + (*c.arguments ? " " : "") + c.arguments;
}

bool isHelpOption(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

void printHelp(std::ostream& out)
{
    out << "Usage: zovuz-tool COMMAND [ARGUMENTS]\n"
           "       zovuz-tool [COMMAND] --help\n"
           "\n"
           "Inspect, pack, draw, play and replay the caves of Zovuz without a window.\n"
           "\n"
           "The four programs of Zovuz keep their caves in collections (or, the two oldest, in game files) and the\n"
           "games won in recordings. zovuz-tool reads and writes these files, draws caves as pictures, and plays\n"
           "and replays caves headless by the rules of the game, which proves a cave winnable.\n"
           "\n"
           "Commands:\n";
    for (const Command& c : commands()) {
        const std::string name = c.name;
        // The names are padded to a ten-character column, so "decode" (6 letters) gets 4 blanks
        // before its summary.
        out << "  " << name << std::string(10 - name.size(), ' ') << c.summary << '\n';
    }
    out << "\n"
           "Editions (E):\n"
           "  0.9999  the current edition, the default: collections (.tp) and recordings (.tpr)\n"
           "  0.999   collections of 0.999 (.tp), whose cave lines have no slime\n"
           "  0.99    game files of 0.99 (.tp): scrambled, each cave in one line\n"
           "  0.9     game files of 0.9 (.tap): plain text, with messages on cells\n"
           "\n"
           "Exit status:\n"
           "  0  success\n"
           "  1  a game that was not won (replay, play), a cave proven unwinnable (check)\n"
           "  2  bad arguments, an unreadable file or no such cave\n"
           "  3  a cave proven unwinnable, not searched (solve)\n"
           "\n"
           "Each command explains its arguments with zovuz-tool COMMAND --help.\n";
}

void printCommandHelp(std::ostream& out, const Command& c)
{
    out << "Usage: " << usageLine(c) << "\n\n" << c.help;
}

} // namespace

int usageError(Io& io, const std::string& commandName)
{
    const Command* c = findCommand(commandName);
    // A name missing from the table falls back to the generic usage line, but the message still
    // names it.
    return fail(io, "usage: " + (c ? usageLine(*c) : "zovuz-tool COMMAND [ARGUMENTS]") + " (see zovuz-tool " +
                        commandName + " --help)");
}

const Edition* takeEdition(Args& args)
{
    // Only the first "--edition" is taken. A second one stays in args, and the parsers of play,
    // solve and replay reject it as an unknown "--" option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--edition")
            continue;
        const Edition* edition = i + 1 < args.size() ? Edition::byToolName(args[i + 1]) : nullptr;
        // The erase range is clamped to the end, so a trailing "--edition" with no name is removed
        // alone and gives nullptr.
        args.erase(args.begin() + i, args.begin() + std::min(i + 2, args.size()));
        return edition;
    }
    // When the option is absent, the current edition is returned, never nullptr.
    return &Edition::current();
}

int runTool(const Args& args, Io& io)
{
    // With no arguments at all, the general help goes to standard error and the status is 2, not
    // 0.
    if (args.empty())
        return printHelp(io.err), 2;
    if (isHelpOption(args[0]) || (args[0] == "help" && args.size() == 1))
        return printHelp(io.out), 0;
    if (args[0] == "help") {
        // This is reached only when args holds at least two elements, so args[1] exists. Anything
        // after the command name is refused.
        const Command* c = findCommand(args[1]);
        if (!c || args.size() > 2)
            return fail(io, "unknown command '" + args[1] + "' (see zovuz-tool --help)");
        return printCommandHelp(io.out, *c), 0;
    }
    const Command* c = findCommand(args[0]);
    if (!c)
        return fail(io, "unknown command '" + args[0] + "' (see zovuz-tool --help)");
    const Args rest(args.begin() + 1, args.end());
    // A --help or -h anywhere after the command name wins over running the command. For example,
    // "zovuz-tool play --cave 3 -h" prints play's help and returns 0, even when the -h stands
    // where an option value is expected.
    if (std::any_of(rest.begin(), rest.end(), isHelpOption))
        return printCommandHelp(io.out, *c), 0;
    return c->run(rest, io);
}

} // namespace zovuz::tool
