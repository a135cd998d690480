#pragma once
// The commands of zovuz-tool. Each returns the process's exit status:
// 0 success, 2 for a usage error or a file that cannot be read (after one
// line on standard error); some commands use 1 for "ran, but did not win".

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
    const char* usage;   // arguments, for --help
    const char* summary; // one line, for --help
    int (*run)(const Args& args, Io& io);
};

const std::vector<Command>& commands();

// The whole program without the process: dispatches args[0] to its command.
int runTool(const Args& args, Io& io);

// Reports a usage or file error the common way and returns 2.
int fail(Io& io, const std::string& message);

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

} // namespace zovuz::tool
