/*
 * Decides whether a file given from outside can start a game, and words the refusal when it
 * cannot. Each check reads the file once and returns nullopt when it qualifies. Otherwise it
 * returns one of the four texts, which tell a file that cannot be opened apart from one that opens
 * but holds no cave.
 */
#include "cave/file_check.h"

#include "cave/collection_file.h"
#include "cave/game_file.h"
#include "cave/kodovani.h"

namespace zovuz {

std::string unreadableCollectionText(const std::string& path)
{
    return "Sadu komnat ze souboru '" + path + "' nelze přečíst.";
}

std::string notACollectionText(const std::string& path)
{
    return "Soubor '" + path + "' neobsahuje žádnou komnatu, není to sada komnat.";
}

std::string unreadableGameFileText(const std::string& path)
{
    return "Herní soubor '" + path + "' nelze přečíst.";
}

std::string notAGameFileText(const std::string& path)
{
    return "Soubor '" + path + "' neobsahuje žádnou komnatu, není to herní soubor.";
}

namespace {

// The name line: its first character counts the name's bytes (65 for none), and that many must follow it.
bool isNameLine(const std::string& decoded)
{
    if (decoded.empty())
        return false;
    // The length is the first byte minus 65, so "Dabc" gives length 3 and 3 + 1 <= 4 passes. A
    // first byte below 65 gives a negative length and rejects the line.
    const int length = static_cast<unsigned char>(decoded[0]) - 65;
    return length >= 0 && static_cast<std::size_t>(length) + 1 <= decoded.size();
}

} // namespace

std::optional<std::string> collectionFileFault(const std::string& path)
{
    const std::optional<std::string> contents = readWholeFile(path);
    if (!contents)
        return unreadableCollectionText(path);
    const std::vector<std::string> lines = splitLines(*contents);
    // The cheap header test runs first on the decoded first line, and the short-circuit means the
    // whole contents are parsed a second time only when it passes. parseCollection never fails, so
    // the cave count is what separates a collection from arbitrary text.
    if (lines.empty() || !isNameLine(Decode(lines.front())) || parseCollection(*contents).caveCount < 1)
        return notACollectionText(path);
    return std::nullopt;
}

std::optional<std::string> gameFileFault(const std::string& path, CaveStore store)
{
    const std::optional<GameFile> game = readGameFile(path, store);
    if (!game)
        return unreadableGameFileText(path);
    // Opening is not enough: a file without any "n---" line still constructs a GameFile, with no
    // caves, and is refused here.
    if (game->caveNumbers().empty())
        return notAGameFileText(path);
    return std::nullopt;
}

} // namespace zovuz
