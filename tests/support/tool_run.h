#pragma once
// zovuz-tool run in the test's own process, its output caught.

#include <string>

#include "commands.h"

namespace zovuz::test {

struct ToolRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs zovuz-tool with `args` (without the program's name) and `input` on its standard input.
ToolRun runTool(const tool::Args& args, const std::string& input = "");

} // namespace zovuz::test
