#pragma once
// The commands of zovuz-tool. Each returns the process's exit status:
// 0 success, 2 for a usage error or a file that cannot be read (after one
// line on standard error); some commands use 1 for "ran, but did not win".
//
// Every command answers --help with its full help, and zovuz-tool(1) is made from those texts at build time
// (help_to_man.py), so the help follows one layout: the usage line, paragraphs, then sections such as
// "Arguments:" whose entries are a term and, after at least two blanks, what it means.

#include "editions/edition.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace zovuz::tool {

using Args = std::vector<std::string>;

struct Io {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    const char* name;
    const char* arguments; // what follows the name on the usage line
    const char* summary;   // one line, for the list of commands
    const char* help;      // the rest of its --help: what it does, its arguments, its exit statuses
    int (*run)(const Args& args, Io& io);
};

const std::vector<Command>& commands();

// The whole program without the process: dispatches args[0] to its command.
int runTool(const Args& args, Io& io);

// Reports a usage or file error the common way and returns 2.
int fail(Io& io, const std::string& message);

// Reports that a command was called with arguments it does not take: its usage line and where the help is.
int usageError(Io& io, const std::string& commandName);

// Removes "--edition NAME" from args. Returns the edition named (the current one
// when the option is absent), or nullptr for an unknown name.
const Edition* takeEdition(Args& args);

int runDecode(const Args& args, Io& io);
int runEncode(const Args& args, Io& io);
int runInfo(const Args& args, Io& io);
int runReplay(const Args& args, Io& io);
int runPlay(const Args& args, Io& io);
int runPack(const Args& args, Io& io);
int runRender(const Args& args, Io& io);
int runCheck(const Args& args, Io& io);
int runSolve(const Args& args, Io& io);

extern const char* const DecodeHelp;
extern const char* const EncodeHelp;
extern const char* const InfoHelp;
extern const char* const ReplayHelp;
extern const char* const PlayHelp;
extern const char* const PackHelp;
extern const char* const RenderHelp;
extern const char* const CheckHelp;
extern const char* const SolveHelp;

} // namespace zovuz::tool
