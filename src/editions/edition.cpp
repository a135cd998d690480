/*
 * The one table of the four editions' settings, and the three lookups that hand out entries of it.
 * Each entry is a constant aggregate built with designated initializers, so any EditionTexts
 * member not named keeps the shared text given in edition.h. The table's order matters: the first
 * entry is the current edition, which current() returns and get() falls back on, while byToolName
 * reports an unknown name with nullptr. The table lives in static storage, so the references and
 * pointers the lookups return stay valid for the whole run.
 */
#include "editions/edition.h"

#include <array>

namespace zovuz {

namespace {

// The texts the three older editions share.
constexpr std::string_view kOldExitOpens = "Cíl je otevřen.";
// These texts are stored once and referenced by three entries; a string_view over a literal points
// at static storage, so sharing them costs no copies.
constexpr std::string_view kOldAmoebaToStone = "Améba právě zkameněla";
// The current edition words this message differently ("Améba začala růst rychleji."), which is why
// the shared text is not set as a default in EditionTexts.
constexpr std::string_view kOldAmoebaFaster = "Améba začíná růst rychleji.";
// The game files carry no congratulation of their own.
constexpr std::string_view kGameWon =
    "Vyhrál jsi, gratuluji.\nNavštiv https://zovuz.cz/, kde určitě najdeš novou verzi.";

// Entry 0 must stay the current edition. An empty text is a message that edition never shows,
// except severalDogsBorn and wholeGameWon, where empty picks the counted wording or the
// collection's congratulation. The two game-file editions start every game at 1500 points and show
// four digits; the others take the collection's points and show five. Worked example: a win with
// three live dogs in 0.99 pays 2 × 125 = 250 extra points, since extraDogBonus counts every live
// dog beyond the first.
constexpr std::array<Edition, 4> kEditions = {{
    {
        .id = EditionId::Current,
        .label = "0.9999 beta4",
        .toolName = "0.9999",
        .caveLineHasSlime = true,
        .stagedExplosions = true,
        .tileLetters = LetterSet::Full,
        .caveStore = CaveStore::Collections,
        .folderName = "komnaty",
        .filePattern = "*.tp",
        .texts = {.oneDogBorn = "Zovuz se narodil.",
                  .severalDogsBorn = "",
                  .exitOpens = "Cíl otevřen.",
                  .amoebaTurnsToStone = "Améba zkameněla",
                  .amoebaSpeedsUp = "Améba začala růst rychleji.",
                  .dogInExplosion = "",
                  .dogCrushedByStone = "",
                  .dogCrushedByDiamond = "",
                  .wholeGameWon = ""},
        .fixedStartingPoints = std::nullopt,
        .pointsDigits = 5,
        .extraDogBonus = 0,
        .countdownPaysPerDog = true,
        .countdownNote = 60,
        .countdownBeat = CountdownBeat::EveryStep,
        .sound = true,
        .stepNotes = true,
        .restartControl = RestartControl::Button,
        .windowMaximised = false,
        .recordings = true,
        .folderChoice = true,
        .helpButton = true,
        .playerAdditions = true,
        .startBackgroundPicture = false,
        .startCaption = "Start",
        .editorEntry = EditorEntry::NewCollection,
        .startPanelPicture = false,
        .collectionEditorMenus = true,
        .startMarksMoveWithCaves = true,
        .caveEditorMenus = true,
        .pointsOpenCaption = "po otevření",
        .testButtonCaption = "",
        .caveVerification = true,
    },
    {
        .id = EditionId::V0999,
        .label = "0.999 beta3",
        .toolName = "0.999",
        .caveLineHasSlime = false,
        .stagedExplosions = false,
        .tileLetters = LetterSet::WithMagicStone,
        .caveStore = CaveStore::Collections,
        .folderName = "Komnaty",
        .filePattern = "*.tp",
        .texts = {.oneDogBorn = "Zovuz se narodil.",
                  .severalDogsBorn = "Narodilo se pár Zovuzů.",
                  .exitOpens = kOldExitOpens,
                  .amoebaTurnsToStone = kOldAmoebaToStone,
                  .amoebaSpeedsUp = kOldAmoebaFaster,
                  .dogInExplosion = "Zovuz byl zabit.",
                  .dogCrushedByStone = "",
                  .dogCrushedByDiamond = "",
                  .wholeGameWon = ""},
        .fixedStartingPoints = std::nullopt,
        .pointsDigits = 5,
        .extraDogBonus = 0,
        .countdownPaysPerDog = true,
        .countdownNote = 62,
        .countdownBeat = CountdownBeat::TimeLeftEven,
        .sound = true,
        .stepNotes = true,
        .restartControl = RestartControl::MenuButton,
        .windowMaximised = false,
        .recordings = false,
        .folderChoice = false,
        .helpButton = false,
        .playerAdditions = false,
        .startBackgroundPicture = true,
        .startCaption = "Start hry",
        .editorEntry = EditorEntry::PopupMenu,
        .startPanelPicture = true,
        .collectionEditorMenus = false,
        .startMarksMoveWithCaves = false,
        .caveEditorMenus = false,
        .pointsOpenCaption = "po odemknutí",
        .testButtonCaption = "T",
        .caveVerification = false,
    },
    {
        .id = EditionId::V099,
        .label = "0.99 beta2",
        .toolName = "0.99",
        .caveLineHasSlime = false,
        .stagedExplosions = false,
        .tileLetters = LetterSet::Basic,
        .caveStore = CaveStore::ScrambledGameFile,
        .folderName = "Komnaty",
        .filePattern = "*.tp",
        .texts = {.oneDogBorn = "Zovuz se narodil.",
                  .severalDogsBorn = "Narodilo se pár Zovuzů.",
                  .exitOpens = kOldExitOpens,
                  .amoebaTurnsToStone = kOldAmoebaToStone,
                  .amoebaSpeedsUp = kOldAmoebaFaster,
                  .dogInExplosion = "",
                  .dogCrushedByStone = "Zovuz byl zabit.",
                  .dogCrushedByDiamond = "Zovuz byl zabit.",
                  .wholeGameWon = kGameWon},
        .fixedStartingPoints = 1500,
        .pointsDigits = 4,
        .extraDogBonus = 125,
        .countdownPaysPerDog = false,
        .countdownNote = 62,
        .countdownBeat = CountdownBeat::PointsBeforeOdd,
        .sound = true,
        // Only explosions, diamonds, landings and the count-down sound.
        .stepNotes = false,
        .restartControl = RestartControl::MenuButton,
        .windowMaximised = true,
        .recordings = false,
        .folderChoice = false,
        .helpButton = false,
        .playerAdditions = false,
        .startBackgroundPicture = true,
        .startCaption = "Start hry",
        .editorEntry = EditorEntry::None,
        .startPanelPicture = false,
        .collectionEditorMenus = false,
        .startMarksMoveWithCaves = false,
        .caveEditorMenus = false,
        .pointsOpenCaption = "",
        .testButtonCaption = "",
        .caveVerification = false,
    },
    {
        .id = EditionId::V09,
        .label = "0.9 beta",
        .toolName = "0.9",
        .caveLineHasSlime = false,
        .stagedExplosions = false,
        .tileLetters = LetterSet::Basic,
        .caveStore = CaveStore::PlainGameFile,
        .folderName = "Komnaty",
        .filePattern = "*.tap",
        // The first edition greets every cave alike.
        .texts = {.oneDogBorn = "Zovuz se narodil.",
                  .severalDogsBorn = "Zovuz se narodil.",
                  .exitOpens = kOldExitOpens,
                  .amoebaTurnsToStone = kOldAmoebaToStone,
                  .amoebaSpeedsUp = kOldAmoebaFaster,
                  .dogInExplosion = "",
                  .dogCrushedByStone = "Zovuz byl zabit kamenem",
                  .dogCrushedByDiamond = "Zovuz byl zabit diamantem",
                  .wholeGameWon = kGameWon},
        .fixedStartingPoints = 1500,
        .pointsDigits = 4,
        .extraDogBonus = 0,
        .countdownPaysPerDog = false,
        .countdownNote = 62,
        .countdownBeat = CountdownBeat::Never,
        .sound = false,
        .stepNotes = false,
        .restartControl = RestartControl::MenuButton,
        .windowMaximised = true,
        .recordings = false,
        .folderChoice = false,
        .helpButton = false,
        .playerAdditions = false,
        .startBackgroundPicture = true,
        .startCaption = "Start hry",
        .editorEntry = EditorEntry::None,
        .startPanelPicture = false,
        .collectionEditorMenus = false,
        .startMarksMoveWithCaves = false,
        .caveEditorMenus = false,
        .pointsOpenCaption = "",
        .testButtonCaption = "",
        .caveVerification = false,
    },
}};

} // namespace

// Index 0 is Current by the table's order; putting another entry first would make the program run
// as that edition.
const Edition& Edition::current() { return kEditions[0]; }

// Every EditionId value has an entry, so the fallback is reached only for a value outside the
// enum's four named ones.
const Edition& Edition::get(EditionId id)
{
    // A linear search is enough for four entries and keeps the table free of any ordering by id.
    for (const Edition& e : kEditions)
        if (e.id == id)
            return e;
    // Falling back rather than failing means a caller always gets a usable edition.
    return kEditions[0];
}

// The match is exact and case-sensitive: "0.99" finds only the third entry, never "0.999" or
// "0.9".
const Edition* Edition::byToolName(std::string_view name)
{
    for (const Edition& e : kEditions)
        if (e.toolName == name)
            return &e;
    // Unlike get(), an unknown name is reported as nullptr so that zovuz-tool can refuse it
    // instead of quietly running the current edition.
    return nullptr;
}

} // namespace zovuz
