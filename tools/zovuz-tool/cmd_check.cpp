/*
 * Implements the check command. It takes the edition out of the arguments, reads a file path and a
 * cave number, loads that cave, parses its line and hands the record to proof::checkCave. The
 * result is printed in a fixed order: the cave's number and name, the diamonds needed, the
 * optional bound on diamonds to collect, the verdict, then each proof and each warning with the
 * cells it rests on. The exit status follows the verdict, so scripts can test it without reading
 * the text.
 */
#include "commands.h"

#include <ostream>

#include "cave/cave_line.h"
#include "cave/cp1250.h"
#include "edition_cave.h"
#include "number_argument.h"
#include "proof/cave_check.h"

namespace zovuz::tool {

namespace {

// Prints the cells on one indented line, each as (x, y). An empty list prints nothing, so a proof
// or warning that names no cell stays a single line.
void printCells(std::ostream& out, const std::vector<proof::Cell>& cells)
{
    if (cells.empty())
        return;
    out << "  cells:";
    for (const proof::Cell c : cells)
        out << " (" << c.x << ", " << c.y << ")";
    out << '\n';
}

} // namespace

// The 0 and 1 in this exit-status table are the values runCheck returns itself, so they must stay
// in step with its last line.
const char* const CheckHelp = R"(Read cave N of FILE (a collection, or an old edition's game file) and prove, from the cave alone and at
once, that it can never be won, whatever the player does and whatever the random draws give. A proof rests
only on what no rule of the game can change: there is no dog or no exit; the exit, or every dog, is closed
off by steel walls and by walls that no explosion and no magic stone can ever reach; or more diamonds are
needed than the dogs can ever collect (those in the cave, nine from every butterfly that can explode near
them, the amoeba's cells; a magic wall or magic stone beside a dog gives no bound). Each proof names the
cells it rests on, as (column, row) counted from 0. Warnings follow, which prove nothing but help the
cave's designer: too little time for the shortest walk to the exit, no diamond needed, several exits, no
exit reached by walking and digging alone, dog numbers missing, dog 1 last in reading order.

Arguments:
  FILE         the collection or game file
  --cave N     the number of the cave, from 1
  --edition E  the edition whose caves FILE holds (see zovuz-tool --help)

Exit status:
  0  nothing proves the cave unwinnable
  1  the cave is proven unwinnable
  2  bad arguments, an unreadable file or no such cave
)";

int runCheck(const Args& arguments, Io& io)
{
    // takeEdition works on a copy, so the caller's list stays as it was.
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    std::string path;
    int number = -1;
    // The loop runs only when an edition was found. The first word not starting with "--" becomes
    // the path. A second path, an unknown option, or a --cave without a valid number is a usage
    // error.
    for (std::size_t i = 0; edition && i < args.size(); ++i) {
        // A valid --cave also skips its value: "--cave 3" sets number to 3 and moves i past the 3.
        if (args[i] == "--cave" && i + 1 < args.size() && parseNumber(args[i + 1], number) && number >= 0)
            ++i;
        else if (path.empty() && !args[i].starts_with("--"))
            path = args[i];
        else
            return usageError(io, "check");
    }
    // number is still -1 when no --cave appeared, so both the path and the cave number are
    // required here.
    if (!edition || path.empty() || number < 0)
        return usageError(io, "check");
    const EditionCaveResult loaded = loadEditionCave(path, number, *edition);
    // A read failure comes back as an error text. A null cave with no error means the file simply
    // has no cave of that number, so it gets its own message.
    if (!loaded.error.empty())
        return fail(io, loaded.error);
    if (!loaded.cave)
        return fail(io, "no cave " + std::to_string(number) + " in " + path);

    // The edition says whether cave lines carry a slime field, so the line must be parsed with
    // that same flag.
    const CaveRecord cave = ParseCave(loaded.cave->line, edition->caveLineHasSlime);
    const proof::CheckResult result = proof::checkCave(cave, *edition);
    io.out << "cave: " << number << " \"" << cp1250ToUtf8(cave.Name) << "\"\n";
    io.out << "diamonds: " << cave.DiamondsNeeded << " needed, ";
    // The bound is empty when none exists, for example when a magic wall or magic stone stands
    // beside a dog.
    if (result.diamondBound)
        io.out << "at most " << *result.diamondBound << " to collect\n";
    else
        io.out << "no bound on those to collect\n";
    io.out << "verdict: " << (result.provenUnwinnable() ? "cannot be won" : "no proof that it cannot be won") << '\n';
    for (const proof::Proof& p : result.proofs) {
        io.out << "proof: " << p.text << '\n';
        printCells(io.out, p.cells);
    }
    for (const proof::Warning& w : result.warnings) {
        io.out << "warning: " << w.text << '\n';
        printCells(io.out, w.cells);
    }
    // The verdict line and the exit status both come from provenUnwinnable(), so they can never
    // disagree.
    return result.provenUnwinnable() ? 1 : 0;
}

} // namespace zovuz::tool
