#pragma once

// The texts of the start window and the starting-cave dialog (UTF-8; the widgets take them
// with QString::fromUtf8).

namespace zovuz::StartText {

inline constexpr const char* WindowTitle = "Zovuz";
inline constexpr const char* Collections = "Sady komnat :";
inline constexpr const char* ChooseFolder = "...";
inline constexpr const char* Replay = "Přehrát záznam";
inline constexpr const char* Start = "Start";
inline constexpr const char* Editor = "Editor";
inline constexpr const char* Help = "?";
// The banner's tooltip: where the game lives on the web.
inline constexpr const char* WebAddress = "https://zovuz.cz/";

inline constexpr const char* FolderPrompt = "Vyber adresář, ve kterém jsou sady komnat :";
inline constexpr const char* OpenRecordingTitle = "Otevřít záznam";
inline constexpr const char* RecordingFilter = "Záznamy her (*.tpr)";
inline constexpr const char* RecordingPattern = "*.tpr";

inline constexpr const char* PoStTitle = "Hra začíná...";
inline constexpr const char* FirstCave = "Počáteční komnata :";
inline constexpr const char* Ok = "OK";

} // namespace zovuz::StartText
