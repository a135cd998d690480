#pragma once
// What each of the four programs does differently. Shared code asks an Edition
// a question (edition.stagedExplosions) and never compares version numbers.

#include <string_view>

namespace zovuz {

enum class EditionId { Current, V0999, V099, V09 };

// Where an edition keeps its caves.
enum class CaveStore {
    Collections,       // collection files "*.tp" (scrambled lines, one cave line per cave)
    ScrambledGameFile, // 0.99 game files "*.tp": header and cells in one scrambled line, ends with "-----"
    PlainGameFile,     // 0.9 game files "*.tap": plain text, rows on lines, cell messages, "---END OF FILE"
};

struct Edition {
    EditionId id;
    std::string_view label;       // the start window's edition label, e.g. "0.9999 beta4"
    std::string_view toolName;    // how zovuz-tool --edition names it
    bool caveLineHasSlime;        // cave lines begin with the slime permeability
    bool stagedExplosions;        // explosions run through stages; else they resolve at once
    std::string_view tileLetters; // the letters it knows; any other reads as an empty cell
    CaveStore caveStore;
    std::string_view folderName;  // the folder of caves beside the program
    std::string_view filePattern; // the files listed there

    static const Edition& current();
    static const Edition& get(EditionId id);
    // The edition zovuz-tool's --edition names ("0.9999", "0.999", "0.99", "0.9"), or nullptr.
    static const Edition* byToolName(std::string_view name);

    bool knowsLetter(char c) const { return c != '\0' && tileLetters.find(c) != std::string_view::npos; }
};

} // namespace zovuz
