#pragma once
// How the cave editor hands its cave back when it is closed: it asks
// "Zapsat změny do otevřené sady?" and, on Ano, passes the edited cave line to
// whoever opened it (the collection editor implements SetKKKtoK).

#include <string>
#include <string_view>

namespace zovuz {

// The buttons of a three-way question box.
enum class Answer { Ano, Ne, Storno };

class CaveHandBack {
public:
    virtual ~CaveHandBack() = default;
    // The cave that was opened in the editor becomes `KKK`.
    virtual void SetKKKtoK(const std::string& KKK) = 0;
};

// The editor's close question: question icon, buttons Ano, Ne and Storno.
inline constexpr std::string_view CloseEditorQuestion = "Zapsat změny do otevřené sady?";
inline constexpr std::string_view CloseEditorCaption = "Komnata";

} // namespace zovuz
