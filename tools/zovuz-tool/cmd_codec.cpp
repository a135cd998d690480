#include "commands.h"

#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"

#include <istream>
#include <ostream>

namespace zovuz::tool {

int runDecode(const Args& arguments, Io& io)
{
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    if (!edition || args.size() != 1)
        return fail(io, "usage: zovuz-tool decode FILE [--edition 0.9999|0.999|0.99|0.9]");
    const auto contents = readWholeFile(args[0]);
    if (!contents)
        return fail(io, "cannot read " + args[0]);
    // Game files of 0.9 are plain text; every other file scrambles its lines.
    const bool scrambled = edition->caveStore != CaveStore::PlainGameFile;
    for (const std::string& line : splitLines(*contents))
        io.out << cp1250ToUtf8(scrambled ? Decode(line) : line) << '\n';
    return 0;
}

int runEncode(const Args& args, Io& io)
{
    if (!args.empty())
        return fail(io, "usage: zovuz-tool encode < TEXT");
    std::string line;
    while (std::getline(io.in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        io.out << Encode(utf8ToCp1250(line)) << '\n';
    }
    return 0;
}

} // namespace zovuz::tool
