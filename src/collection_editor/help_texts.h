#pragma once
// The texts of the "Nápověda" menu: what the game is, how caves and
// collections are edited, and what each object of a cave does. UTF-8.

#include <string_view>

namespace zovuz {

enum class HelpTopic { About, Editing, Objects };

// The menu item's caption, also the title of the box that shows the text.
std::string_view helpTitle(HelpTopic topic);
std::string_view helpText(HelpTopic topic);

} // namespace zovuz
