/*
 * Two opposite text commands. decode reads a whole file, splits it into lines and unscrambles each
 * one, unless the edition stores plain text, then converts code page 1250 to UTF-8. encode reads
 * standard input line by line, converts UTF-8 to code page 1250 and scrambles each line. Encoding
 * draws at random, yet decoding any of its outputs gives the text back.
 */
#include "commands.h"

#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"

#include <istream>
#include <ostream>

namespace zovuz::tool {

const char* const DecodeHelp = R"(Print every line of FILE unscrambled, converted from code page 1250 to UTF-8: a collection, a recording
or a game file of 0.99 line by line as the scrambling hides it, a game file of 0.9 (plain text already) as it
stands.

Arguments:
  FILE         the file to read
  --edition E  the edition whose file it is (see zovuz-tool --help); the default is 0.9999

Exit status:
  0  the file was printed
  2  bad arguments or an unreadable file
)";

const char* const EncodeHelp = R"(Read lines of UTF-8 text from standard input and write each one scrambled, as collection files store
their lines: three capital letters for every character of code page 1250. A character that code page 1250
cannot hold becomes "?". Scrambling draws at random, so the same text gives different lines each time; decode
turns every one of them back into the text.

Arguments:
  (none)  the text comes from standard input

Exit status:
  0  every line was written
  2  arguments were given
)";

int runDecode(const Args& arguments, Io& io)
{
    Args args = arguments;
    const Edition* edition = takeEdition(args);
    // Once the edition option is taken out, exactly one word, the file, must remain.
    if (!edition || args.size() != 1)
        return usageError(io, "decode");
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
    // encode reads only standard input, so any argument at all is a usage error.
    if (!args.empty())
        return usageError(io, "encode");
    std::string line;
    while (std::getline(io.in, line)) {
        // A trailing carriage return from CRLF input is dropped, so it is not scrambled into the
        // line as an extra character.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        io.out << Encode(utf8ToCp1250(line)) << '\n';
    }
    return 0;
}

} // namespace zovuz::tool
