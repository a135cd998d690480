#pragma once

// The cave editor's fixed captions, as the designer reads them (UTF-8). Tooltips of the palette and the Editace
// captions built from them come from the model.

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

} // namespace zovuz::EditorText
