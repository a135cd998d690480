#pragma once

// The texts of the collection editor, its model's questions and its dialogs (UTF-8; the widgets take them with
// fromUtf8 of dialogs/qt_text.h).

#include <string>
#include <string_view>

namespace zovuz::SadaText {

inline constexpr std::string_view WindowTitle = "Sada komnat";
inline constexpr std::string_view Loading = "Nahrávám...";

// The captions of the boxes.
inline constexpr std::string_view Caves = "Komnaty :";
inline constexpr std::string_view Name = "Název sady :";
inline constexpr std::string_view Author = "Autor sady :";
inline constexpr std::string_view Description = "Popis sady :";
inline constexpr std::string_view StartingPoints = "Body na začátek";

// The buttons of the edition without menus.
inline constexpr std::string_view Up = "Nahoru";
inline constexpr std::string_view Down = "Dolu";
inline constexpr std::string_view Edit = "Editovat";
inline constexpr std::string_view Delete = "Vymazat";
inline constexpr std::string_view Add = "Přidat";
inline constexpr std::string_view StartMarkButton = " Může být počáteční";
inline constexpr std::string_view CongratulationButton = "Gratulace k výhře";
inline constexpr std::string_view CloseCollection = "Zavřít sadu";

// The menus.
inline constexpr std::string_view MenuCollection = "Sada";
inline constexpr std::string_view New = "Nová";
inline constexpr std::string_view Open = "Otevřít";
inline constexpr std::string_view Save = "Uložit";
inline constexpr std::string_view SaveAs = "Uložit jako";
inline constexpr std::string_view Congratulation = "Gratulace při výhře";
inline constexpr std::string_view Close = "Zavřít";
inline constexpr std::string_view MenuCaves = "Komnaty";
inline constexpr std::string_view Copy = "Zkopírovat do schránky";
inline constexpr std::string_view Paste = "Vložit ze schránky";
inline constexpr std::string_view AddNew = "Přidat novou";
inline constexpr std::string_view Move = "Přesunout";
inline constexpr std::string_view StartMark = "Může být počáteční";
inline constexpr std::string_view MenuHelp = "Nápověda";

// The dialogs.
inline constexpr std::string_view SaveChangesCaption = "Důležitý dotaz!";
inline constexpr std::string_view SaveOnCloseCaption = "Velmi důležitý dotaz!";
inline constexpr std::string_view DeleteCaption = "Potvrzení";
inline constexpr std::string_view CollectionFilter = "Sady komnat pro Zovuza (*.tp)";
inline constexpr std::string_view CollectionPattern = "*.tp";
inline constexpr std::string_view SaveAsTitle = "Uložit sadu komnat jako";
inline constexpr std::string_view OpenTitle = "Otevřít sadu komnat";
inline constexpr std::string_view CongratulationPrompt = "Gratulace:";

// The question of an edition without a changed mark, on every close.
inline constexpr std::string_view SaveOnCloseQuestion = "Uložit otevřenou sadu?";
// The model's questions and errors: about the cave's list entry, the collection's name (UTF-8), the file.
inline std::string deleteCaveQuestion(const std::string& entry)
{
    return "Vymazat komnatu '" + entry + "' ze sady komnat?";
}
inline std::string saveChangesQuestion(const std::string& name)
{
    return "V sadě komnat '" + name + "' byly provedeny změny. Uložit?";
}
inline std::string notSavedText(const std::string& path, const std::string& reason)
{
    return "Sadu komnat se nepodařilo uložit do souboru '" + path + "'.\n" + reason;
}

} // namespace zovuz::SadaText
