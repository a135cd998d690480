#pragma once

// The texts of the start window and the starting-cave dialog (UTF-8; the widgets take them
// with fromUtf8 of dialogs/qt_text.h).

namespace zovuz::StartText {

inline constexpr const char* WindowTitle = "Zovuz";
inline constexpr const char* Collections = "Sady komnat :";
inline constexpr const char* ChooseFolder = "...";
inline constexpr const char* Replay = "Přehrát záznam";
inline constexpr const char* Start = "Start";
inline constexpr const char* Editor = "Editor";
inline constexpr const char* Help = "?";
inline constexpr const char* Games = "Herní soubory :";

// The Editor pop-up of the edition that adds, edits and deletes collection files from here.
inline constexpr const char* AddCollection = "Přidat sadu";
inline constexpr const char* EditCollection = "Editovat sadu";
inline constexpr const char* DeleteCollection = "Smazat sadu?";
inline constexpr const char* DeleteCollectionSure = "Opravdu smazat";
inline constexpr const char* NewFilePrompt = "Jméno souboru pro novou sadu :\n(nikde se nezobrazuje)";
inline constexpr const char* OverwriteTitle = "Potvrzení";
inline constexpr const char* BadFileName = "Takové jméno souboru nelze použít. Napiš jméno bez lomítek.";
// %1 the file's path, %2 why.
inline constexpr const char* OverwriteQuestion = "Soubor '%1' už existuje. Přepsat?";
inline constexpr const char* NewCollectionNotSaved = "Sadu komnat se nepodařilo uložit do souboru '%1'.\n%2";
inline constexpr const char* CollectionNotDeleted = "Soubor '%1' se nepodařilo smazat.\n%2";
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
