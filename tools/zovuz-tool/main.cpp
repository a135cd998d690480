/*
 * Runs the tool on the arguments after the program name, using the standard streams.
 */
#include "commands.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    zovuz::tool::Io io{std::cin, std::cout, std::cerr};
    return zovuz::tool::runTool(zovuz::tool::Args(argv + 1, argv + argc), io);
}
