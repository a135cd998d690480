#pragma once

// The game window's fixed texts and the numbers of its status row, as the player reads them.

#include <QString>

namespace zovuz {

// A counter with at least `digits` digits ("000", "00", "00000"); a negative number keeps its sign before the
// zeros ("-00200"), and a number too long for the pattern shows all its digits.
QString formatCounter(long long value, int digits);

// The refusal of the restart button when `body` points cannot pay a restart.
QString restartRefusalText(long long body);
// The MENU button's restart item in a game: with its price, or refused.
QString menuRestartCostsText();
QString menuRestartRefusedText();

namespace HraText {
inline constexpr const char* WindowTitle = "Zovuz";
inline constexpr const char* NotEnoughPointsTitle = "Nemáš dost bodů";
inline constexpr const char* Restart = "RESTARTOVAT";
inline constexpr const char* RestartTip = "Restart (Ctrl+R)";
inline constexpr const char* Konec = "Konec";
inline constexpr const char* Start = "    Start";
inline constexpr const char* StartSpaced = "S T A R T";
inline constexpr const char* MenuButton = "MENU";
inline constexpr const char* MenuRestartTest = "Restartovat";
inline constexpr const char* RecordTip = "Zaznamenat hru";
inline constexpr const char* MenuRestart = "Restartovat hru";
inline constexpr const char* MenuQuit = "Skončit hru?";
inline constexpr const char* MenuQuitSure = "Opravdu skončit!";
inline constexpr const char* TimeOut = "Čas vypršel";
inline constexpr const char* Pause = "Je pauza.";
inline constexpr const char* PauseTitle = "Zovuz";
inline constexpr const char* WakeUp = "Vzbuď mě, až se vzbudíš.";
inline constexpr const char* WakeUpTitle = "Vzkaz od Zovuza.";
inline constexpr const char* CommentTitle = "Komentář k záznamu";
inline constexpr const char* CommentPrompt = "Napiš komentář k současné situaci:\n (max. 45 znaků)";
inline constexpr const char* CommentTooLongTitle = "45 znaků!";
inline constexpr const char* SaveRecordingTitle = "Uložit záznam";
inline constexpr const char* RecordingFilter = "Záznamy her (*.tpr)";
inline constexpr const char* RecordingPattern = "*.tpr";
inline constexpr const char* RecordingDefaultExtension = "*.tpn";
inline constexpr const char* SaveFailed = "Záznam se nepodařilo uložit.";
inline constexpr const char* ReplayUnreadable = "Záznam se nepodařilo přečíst.";
// %1 the collection's or game file's path: it has gone, or holds no cave any more, since the game began.
inline constexpr const char* CollectionGone = "Sadu komnat ze souboru '%1' se už nepodařilo přečíst. Hra končí.";
// The start panel's number in a replay and in test play.
inline constexpr const char* ReplayMark = "R";
inline constexpr const char* TestPlayMark = "T";
// The status row's captions.
inline constexpr const char* TimeCaption = "Čas";
inline constexpr const char* CollectedCaption = "Sebráno";
inline constexpr const char* NeededCaption = "Potřeba";
inline constexpr const char* ValueCaption = "Bodů za";
inline constexpr const char* PointsCaption = "Body";
// The records under the start panel: points and tenths of a second.
inline constexpr const char* RecordLine = "Rekord: %1 bodů, nejrychleji %2 s";
inline constexpr const char* NewRecord = "Nový rekord!";
// On standard error when the pictures cannot be drawn: the file, then why.
inline constexpr const char* ThemeWarning = "Zovuz: soubor obrázků %1 %2, buňky se kreslí jen barvami.";
inline constexpr const char* ThemeUnreadable = "nelze přečíst";
inline constexpr const char* ThemeMissing = "chybí";
} // namespace HraText

QString commentTooLongText(int excess);

} // namespace zovuz
