#include "commands.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"

#include <iomanip>
#include <ostream>

namespace zovuz::tool {

int runInfo(const Args& args, Io& io)
{
    if (args.size() != 1)
        return fail(io, "usage: zovuz-tool info FILE.tp");
    const auto contents = readWholeFile(args[0]);
    if (!contents)
        return fail(io, "cannot read " + args[0]);
    const Collection c = parseCollection(*contents);
    const auto utf8 = [](const std::string& s) { return cp1250ToUtf8(s); };

    io.out << "name: " << utf8(c.name) << '\n'
           << "author: " << utf8(c.author) << '\n'
           << "description: " << utf8(c.description) << '\n'
           << "points: " << utf8(c.points) << '\n'
           << "start:";
    const char* separator = " ";
    for (int n : c.startCaves()) {
        io.out << separator << n;
        separator = ", ";
    }
    io.out << '\n'
           << "congratulation: " << utf8(c.congratulation) << '\n'
           << "caves: " << c.caveCount << '\n';
    for (int n = 1; n <= c.caveCount; ++n) {
        const CaveRecord cave = ParseCave(c.caves[n]);
        io.out << std::setw(2) << std::setfill('0') << n << ' ' << cave.Width << 'x' << cave.Height
               << " time " << cave.TimeLimit << " diamonds " << cave.DiamondsNeeded << " tileset "
               << cave.TileSet << " slime " << cave.SlimePermeability << " \"" << utf8(cave.Name) << "\"\n";
    }
    return 0;
}

} // namespace zovuz::tool
