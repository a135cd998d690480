#pragma once

// The cave editor's texts, as the designer reads them (UTF-8): the window's fixed captions, and the texts its
// model builds (the dog's tooltip, the Editace captions, the amoeba's limit, the statistics' heading). The other
// tooltips of the palette are the tile table's (cave/tiles.h).

#include <array>
#include <string>

namespace zovuz::EditorText {

inline constexpr const char* WindowTitle = "Zovuzův editor komnat";
inline constexpr const char* MenuEditace = "Editace";
inline constexpr const char* MenuProperties = "Vlastnosti komnaty";
inline constexpr const char* Undo = "Zpět";
inline constexpr const char* Redo = "Znovu";
inline constexpr const char* Restore = "Vrátit do původního stavu";
inline constexpr const char* ReplaceEvery = "Každý";
inline constexpr const char* ReplaceEverySecond = "Každý druhý";
inline constexpr const char* Random50 = "Náhodně 50%";
inline constexpr const char* Random1 = "Náhodně 1";
inline constexpr const char* Random5 = "Náhodně 5";
inline constexpr const char* Random10 = "Náhodně 10";
inline constexpr const char* Statistics = "Statistika";

inline constexpr const char* DogMenu = "Pes";
inline constexpr const char* CreatureMenu = "Potvora";
inline constexpr const char* WallMenu = "Zeď";

inline constexpr const char* TestTip = "Test";
inline constexpr const char* Close = "Zavřít";
inline constexpr const char* PropertiesButton = "Vlastnosti";

// The property strip.
inline constexpr const char* Cas = "Čas";
inline constexpr const char* Potreba = "Potřeba";
inline constexpr const char* BoduZa = "Bodů za";
inline constexpr const char* SlimeTip = "Propustnost bláta  (0 = nepropouští nikdy, 8 = propouští vždy)";
inline constexpr const char* MagicWallTip = "Čas kouzelné zdi";
inline constexpr const char* AmoebaTip = "Čas pomalého růstu améby";

// The properties dialog.
inline constexpr const char* Nazev = "Název :";
inline constexpr const char* Popis = "Popis :";
inline constexpr const char* Sirka = "Šířka :";
inline constexpr const char* Vyska = "Výška :";
inline constexpr const char* Storno = "Storno";
inline constexpr const char* Ok = "OK";

// The items of the pop-up menus: a creature's four facings, the growing wall's two directions (item k of a menu
// gives palette.h's FireflyLetters, ButterflyLetters or GrowingWallLetters [k]; the wall has no item 0).
inline constexpr std::array<const char*, 4> FacingCaptions = {"Otočená dolu", "Otočená doleva", "Otočená nahoru",
                                                              "Otočená doprava"};
inline constexpr std::array<const char*, 3> GrowingWallCaptions = {"", "Horizontální", "Vertikální"};

// Built by the model: the dog entry's tooltip for its letter; the Editace items for the tooltips of the right
// and the left choice; the cells an amoeba may fill; the heading of the statistics box.
inline std::string dogTooltip(char letter)
{
    return "Zovuz " + std::string(1, letter);
}
inline std::string replaceCaption(const std::string& right, const std::string& left)
{
    return "Nahradit '" + right + "' za '" + left + "'";
}
inline std::string borderCaption(const std::string& left)
{
    return "Vyrobit okraj z '" + left + "'";
}
inline std::string amoebaLimitText(long cells)
{
    return "Améba zkamení po zaplnění " + std::to_string(cells) + " políček.";
}
inline constexpr const char* StatisticsHeading = "V této komnatě se nachází :\r\n";

} // namespace zovuz::EditorText
