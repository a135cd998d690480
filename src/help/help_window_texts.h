#pragma once

// The texts of the help window and its page Ovládání (UTF-8; the widgets take them with fromUtf8 of
// dialogs/qt_text.h). The texts about the game itself are the player's (player/help_texts.h).

namespace zovuz::HelpText {

inline constexpr const char* WindowTitle = "Nápověda";
inline constexpr const char* PlayPage = "Jak hrát";
inline constexpr const char* ObjectsPage = "Předměty";
inline constexpr const char* KeysPage = "Ovládání";
inline constexpr const char* Close = "Zavřít";

// The keys on the page Jak hrát: %1 the keys of a command, joined by KeySeparator.
inline constexpr const char* KeySeparator = ", ";
inline constexpr const char* KeysHeading = "Klávesy";
inline constexpr const char* MoveKeys = "Pohyb psa: %1 / %2 / %3 / %4";
inline constexpr const char* ActKeys = "Sáhnout na sousední políčko a zůstat stát: pohyb se stisknutou klávesou %1";
inline constexpr const char* NextDogKeys = "Další pes: %1 (spolu s klávesou pro sáhnutí předchozí pes); "
                                           "psa vyberou přímo i čísla 1 až 9 na numerické klávesnici";
inline constexpr const char* PauseKeys = "Pauza: %1";
inline constexpr const char* CommentKeys = "Komentář do nahrávaného záznamu: %1";
inline constexpr const char* StartKey = "Start komnaty: Enter";
inline constexpr const char* MapKey = "Mapa celé komnaty: M (zavře M nebo Esc; hra mezitím stojí)";
inline constexpr const char* ZoomKeys = "Zvětšit a zmenšit okno: + a − (i na numerické klávesnici), Ctrl s kolečkem myši";
inline constexpr const char* MenuKey = "Nabídka okna (restart, konec hry): Esc";
// %1 the points a restart costs.
inline constexpr const char* RestartKey = "Restart komnaty: Ctrl+R (stojí %1 bodů)";
inline constexpr const char* CountdownKeys = "Odpočet v cíli hned doběhne: Enter, mezerník nebo tlačítko gamepadu";
inline constexpr const char* KeysChangeable = "Klávesy lze změnit na stránce Ovládání.";

// The page Předměty: an object's name and what it does (rich text, both escaped).
inline constexpr const char* ObjectLine = "<b>%1</b>: %2";

// The page Ovládání.
inline constexpr const char* Change = "Změnit…";
inline constexpr const char* ChangeTip = "Další stisknutá klávesa bude jedinou klávesou tohoto povelu";
inline constexpr const char* Add = "Přidat…";
inline constexpr const char* AddTip = "Další stisknutá klávesa bude další klávesou tohoto povelu";
inline constexpr const char* Defaults = "Výchozí";
inline constexpr const char* DefaultsTip = "Vrátí klávesy hry";
inline constexpr const char* Gamepad =
    "Gamepad: křížový ovladač nebo levá páčka pohybují psem, A = sáhnout bez kroku, "
    "X nebo B = další pes, Start = pauza. Gamepad lze připojit i během hry.";
// %1 the command's name.
inline constexpr const char* PressKey = "Stiskni klávesu pro povel \"%1\" (Esc: zpět).";
// %1 the settings file.
inline constexpr const char* KeysNotSaved =
    "Nastavení kláves nelze uložit do souboru %1. Klávesy platí, dokud program neskončí.";

} // namespace zovuz::HelpText
