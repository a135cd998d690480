#pragma once
// The help texts, in UTF-8: what the game is, how it is played, how caves and collections are edited, and what
// each object of a cave does. The collection editor's "Nápověda" menu shows them whole; the game's help window
// shows the parts about playing, the objects one by one beside their pictures.

#include <span>
#include <string>
#include <string_view>

namespace zovuz {

enum class HelpTopic { About, Editing, Objects };

// The menu item's caption, also the title of the box that shows the text.
std::string_view helpTitle(HelpTopic topic);
std::string helpText(HelpTopic topic);

// What the game is, without the editors.
std::string_view gameIntroText();
// The game's keys as the game has them.
std::string_view gameKeysText();

// One object of a cave: the tile letter whose picture shows it, its name and what it does.
struct ObjectHelp {
    char tileLetter;
    std::string_view name;
    std::string_view text;
};
std::span<const ObjectHelp> objectHelp();

} // namespace zovuz
