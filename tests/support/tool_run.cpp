/*
 * Runs the tool's command entry in this process over string streams, returning its exit status and
 * both outputs as text.
 */
#include "tool_run.h"

#include <sstream>

namespace zovuz::test {

ToolRun runTool(const tool::Args& args, const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out, err;
    tool::Io io{in, out, err};
    ToolRun run;
    run.status = tool::runTool(args, io);
    run.out = out.str();
    run.err = err.str();
    return run;
}

} // namespace zovuz::test
