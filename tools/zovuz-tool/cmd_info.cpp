/*
 * Implements info. It reads a whole file and describes it either as a collection or as an older
 * edition's game file, depending on the edition's cave store. Both paths print the name and the
 * starting caves, then one fixed-format line per cave through printCave. Collections also print
 * their text fields and cave count. Game files print only the caves that load, and their count.
 */
#include "commands.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/game_file.h"

#include <iomanip>
#include <ostream>

namespace zovuz::tool {

namespace {

// A shorthand used for every text field, since all of them are stored in code page 1250.
std::string utf8(const std::string& s)
{
    return cp1250ToUtf8(s);
}

// Prints the starting caves separated by commas: {1, 4} gives "start: 1, 4", and an empty list
// gives just "start:".
void printStart(std::ostream& out, const std::vector<int>& caves)
{
    out << "start:";
    const char* separator = " ";
    for (int n : caves) {
        out << separator << n;
        separator = ", ";
    }
    out << '\n';
}

void printCave(std::ostream& out, int n, const CaveRecord& cave)
{
    // setw applies only to the next output, so only the cave number is padded: cave 7 prints as
    // 07, while cave 12 prints as 12.
    out << std::setw(2) << std::setfill('0') << n << ' ' << cave.Width << 'x' << cave.Height << " time "
        << cave.TimeLimit << " diamonds " << cave.DiamondsNeeded << " tileset " << cave.TileSet << " slime "
        << cave.SlimePermeability << " \"" << utf8(cave.Name) << "\"\n";
}

void printCollection(std::ostream& out, const Collection& c, const Edition& edition)
{
    out << "name: " << utf8(c.name) << '\n'
        << "author: " << utf8(c.author) << '\n'
        << "description: " << utf8(c.description) << '\n'
        << "points: " << utf8(c.points) << '\n';
    printStart(out, c.startCaves());
    out << "congratulation: " << utf8(c.congratulation) << '\n' << "caves: " << c.caveCount << '\n';
    // Caves are numbered from 1, so c.caves is read by cave number, from 1 up to caveCount.
    for (int n = 1; n <= c.caveCount; ++n)
        printCave(out, n, ParseCave(c.caves[n], edition.caveLineHasSlime));
}

// A game file of 0.9 or 0.99 has no author, description, points or congratulation.
void printGameFile(std::ostream& out, const GameFile& game, const Edition& edition)
{
    out << "name: " << utf8(game.name()) << '\n';
    printStart(out, game.startCaves());
    const std::vector<int> numbers = game.caveNumbers();
    std::vector<std::pair<int, CaveRecord>> caves;
    // Caves for which game.cave yields nothing are skipped. The printed count covers only the
    // caves that loaded, so it can be smaller than caveNumbers().
    for (int n : numbers)
        if (const auto cave = game.cave(n, edition))
            caves.emplace_back(n, cave->cave);
    out << "caves: " << caves.size() << '\n';
    for (const auto& [n, cave] : caves)
        printCave(out, n, cave);
}

} // namespace

const char* const InfoHelp = R"(Describe a collection: its name, author, description, starting points, the caves a game may start with,
its congratulation and the number of its caves, then one line for each cave with its number, size, time limit,
diamonds needed, tile set, slime permeability and name. A game file of 0.99 or 0.9 has only a name, the
starting caves and the caves.

Arguments:
  FILE         the collection (.tp) or game file (.tp of 0.99, .tap of 0.9)
  --edition E  the edition whose file it is (see zovuz-tool --help); the default is 0.9999

Exit status:
  0  the file was described
  2  bad arguments or an unreadable file
)";

int runInfo(const Args& arguments, Io& io)
{
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    if (!edition || args.size() != 1)
        return usageError(io, "info");
    const auto contents = readWholeFile(args[0]);
    if (!contents)
        return fail(io, "cannot read " + args[0]);
    // Only the Collections store is read as a collection. Every other store goes to GameFile along
    // with the store itself.
    if (edition->caveStore == CaveStore::Collections)
        printCollection(io.out, parseCollection(*contents), *edition);
    else
        printGameFile(io.out, GameFile(*contents, edition->caveStore), *edition);
    return 0;
}

} // namespace zovuz::tool
