/*
 * Runs the render command: it reads a collection path, a cave number, a cell size and an output
 * path, then takes the cave's line with FetchCaveLine. renderCave draws that line with the current
 * edition's rules, and Qt saves the result as a PNG. Only after the save succeeds are the file
 * name and the picture size printed. This command takes no --edition, so it always uses
 * Edition::current().
 */
#include "commands.h"

#include <QImage>
#include <QString>

#include <ostream>

#include "cave/cave_line.h"
#include "game/cave_render.h"
#include "number_argument.h"

namespace zovuz::tool {

namespace {

// These are the bounds of --cell in pixels, and the default lies inside them.
constexpr int DefaultCell = 50;
constexpr int SmallestCell = 8;
constexpr int LargestCell = 200;

} // namespace

const char* const RenderHelp = R"(Draw cave N of the collection FILE.tp whole, as the game shows it when the cave is set up, with every
cell PIXELS pixels square, into the PNG picture OUT.png; then print the picture's name and size.

Arguments:
  FILE.tp        the collection
  --cave N       the number of the cave, from 1
  --cell PIXELS  the size of a cell, 8 to 200 pixels; the default is 50
  -o OUT.png     the picture to write

Exit status:
  0  the picture was written
  2  bad arguments, an unreadable file, no such cave, or a picture that could not be written
)";

int runRender(const Args& args, Io& io)
{
    std::string path;
    std::string out;
    int cave = -1;
    int cell = DefaultCell;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--cave" && hasValue) {
            // Cave numbers start at 1, so 0, a negative number or text that does not parse is a
            // usage error.
            if (!parseNumber(args[++i], cave) || cave < 1)
                return usageError(io, "render");
        } else if (arg == "--cell" && hasValue) {
            // A size outside 8..200 gets its own message instead of the usage line. For example, 7
            // and 201 are both refused.
            if (!parseNumber(args[++i], cell) || cell < SmallestCell || cell > LargestCell)
                return fail(io, "the cell size must be " + std::to_string(SmallestCell) + " to "
                                    + std::to_string(LargestCell) + " pixels");
        } else if (arg == "-o" && hasValue) {
            out = args[++i];
        } else if (path.empty() && !arg.starts_with("-")) {
            path = arg;
        } else {
            return usageError(io, "render");
        }
    }
    if (path.empty() || out.empty() || cave < 1)
        return usageError(io, "render");

    const std::string line = FetchCaveLine(path, cave);
    // An empty line is the only sign that the cave does not exist or could not be fetched.
    if (line.empty())
        return fail(io, "no cave " + std::to_string(cave) + " in " + path);
    const QImage picture = renderCave(line, cell, Edition::current());
    // Qt wants a QString, so the path bytes are read as the local 8-bit encoding.
    if (!picture.save(QString::fromLocal8Bit(out.c_str()), "PNG"))
        return fail(io, "cannot write " + out);
    // The size is printed from the picture itself, as width x height in pixels.
    io.out << out << ": " << picture.width() << 'x' << picture.height() << '\n';
    return 0;
}

} // namespace zovuz::tool
