#pragma once
// What the editors say while and after they verify caves (Czech).

#include <QString>

#include <vector>

#include "editor_common/cave_verifier.h"

namespace zovuz::VerificationText {

inline constexpr const char* VerifyCaveItem = "Ověřit komnatu...";
inline constexpr const char* VerifyAllItem = "Ověřit všechny komnaty...";
inline constexpr const char* Title = "Ověření komnaty";
inline constexpr const char* AllTitle = "Ověření komnat";
inline constexpr const char* PlaySolution = "Přehrát řešení";
inline constexpr const char* Ok = "OK";
inline constexpr const char* Cancel = "Storno";
inline constexpr const char* Searching = "Hledám vítěznou hru...";
inline constexpr const char* CannotPlay = "Řešení nelze přehrát.";
inline constexpr const char* NoTemporaryFolder = "Dočasnou složku nelze vytvořit.";

// The collection's table and the saving of its winning games.
inline constexpr const char* CaveColumn = "Komnata";
inline constexpr const char* VerdictColumn = "Výsledek";
inline constexpr const char* TimeColumn = "Čas";
inline constexpr const char* Close = "Zavřít";
inline constexpr const char* SaveBeside = "Uložit vítězné hry vedle sady?";
inline constexpr const char* SaveUnsaved = "Sada ještě není uložena. Uložit vítězné hry do zvolené složky?";
inline constexpr const char* Overwrites = "Soubory těchto jmen, které už ve složce jsou, se přepíšou.";
inline constexpr const char* FolderTitle = "Složka pro vítězné hry";
inline constexpr const char* NotSaved = "Tyto hry se nepodařilo uložit:";
// The base name of the games of a collection that has no file yet.
inline constexpr const char* UnsavedBaseName = "sada";

// "Komnatu nelze vyhrát." with every proof's reason.
QString proofMessage(const std::vector<CaveProof>& proofs);
// "Komnatu lze vyhrát." with the length of the game found.
QString wonMessage(const SearchOutcome& outcome);
// "Řešení se za 60 s nenašlo." and that this proves nothing.
QString notFoundMessage(double seconds);

// The progress dialog's lines.
QString elapsedLine(double seconds, double limit);
QString diamondsLine(int mostDiamonds);
// "Komnata 3 z 12: Název" while a collection is verified.
QString caveOfLine(int cave, int caveCount, const QString& name);

// The verdicts of the collection's table.
QString provenVerdict(const std::vector<CaveProof>& proofs);
QString outcomeVerdict(const SearchOutcome& outcome, double limit);
QString notVerifiedVerdict();

// Whole seconds, as the dialogs show them.
QString secondsText(double seconds);

} // namespace zovuz::VerificationText
