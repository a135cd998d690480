#pragma once
// What each of the four programs does differently. Shared code asks an Edition
// a question (edition.stagedExplosions) and never compares version numbers.

#include <optional>
#include <string_view>

namespace zovuz {

enum class EditionId { Current, V0999, V099, V09 };

// Where an edition keeps its caves.
enum class CaveStore {
    Collections,       // collection files "*.tp" (scrambled lines, one cave line per cave)
    ScrambledGameFile, // 0.99 game files "*.tp": header and cells in one scrambled line, ends with "-----"
    PlainGameFile,     // 0.9 game files "*.tap": plain text, rows on lines, cell messages, "---END OF FILE"
};

// How the game window offers a restart.
enum class RestartControl {
    Button,     // "RESTARTOVAT" beside the message bar, refused below 500 points; the menu item with Ctrl+R
    MenuButton, // "MENU" at the left of the message strip; its restart item is disabled below 500 points
};

// Which steps of the count-down after a win sound the drum beat.
enum class CountdownBeat {
    EveryStep,
    TimeLeftEven,    // the steps after which the time shown is even
    PointsBeforeOdd, // the steps whose points before the step are odd
    Never,
};

// The tile letters an edition's caves may hold; every other letter reads as an empty cell. Each set holds every
// letter of the sets before it. Which letters they are is a column of the tile table (cave/tiles.h), the one
// place that says what a letter means; that table sits a layer above, so it answers knowsLetter(edition, letter).
enum class LetterSet {
    Basic,          // the first editions' letters
    WithMagicStone, // and the magic stone
    Full,           // and slime, the fly, the growing walls and every heading of the fireflies and butterflies
};

// How the start window leads to the collection editor.
enum class EditorEntry {
    None,          // the edition has no editors
    NewCollection, // "Editor" opens the collection editor with a new collection
    PopupMenu,     // "Editor" opens a pop-up menu: add a collection file, edit or delete the selected one
};

// The texts of the game's messages, in UTF-8: every message the engine shows (rules/messages.h gives each its
// colour) and the box after the last cave. An empty text is a message the edition never shows. The texts every
// edition shows alike are given here; each edition words the others its own way.
struct EditionTexts {
    std::string_view loadingCave = "Nahrávám komnatu...";
    std::string_view caveLoaded = "Komnata nahrána.";
    std::string_view oneDogBorn;          // Start of a cave played with one dog
    std::string_view severalDogsBorn;     // ... with several dogs; empty: counted, "Narodili se 3 Zovuzové"
    std::string_view exitOpens;
    std::string_view magicWallStarts = "Kouzelná zeď začala kouzlit.";
    std::string_view magicWallStops = "Kouzelná zeď přestala kouzlit.";
    std::string_view amoebaSuffocates = "Améba se udusila a vznikly z ní drahokamy.";
    std::string_view amoebaTurnsToStone;
    std::string_view amoebaSpeedsUp;
    std::string_view dogInExplosion;      // an explosion's block held a dog
    std::string_view dogCrushedByStone;   // a falling stone lands on a dog
    std::string_view dogCrushedByDiamond; // a falling diamond lands on a dog
    std::string_view wholeGameWon;        // the box after the last cave; empty: the collection's congratulation
};

struct Edition {
    EditionId id;
    std::string_view label;       // the start window's edition label, e.g. "0.9999 beta4"
    std::string_view toolName;    // how zovuz-tool --edition names it
    bool caveLineHasSlime;        // cave lines begin with the slime permeability
    bool stagedExplosions;        // explosions run through stages; else they resolve at once
    LetterSet tileLetters;        // the letters it knows (knowsLetter in cave/tiles.h)
    CaveStore caveStore;
    std::string_view folderName;  // the folder of caves beside the program
    std::string_view filePattern; // the files listed there

    EditionTexts texts;
    std::optional<int> fixedStartingPoints; // every game starts with these; else the collection's own
    int pointsDigits;                       // the points label: 5 "00000", 4 "0000"
    int extraDogBonus;                      // points paid at the win for every live dog beyond the first
    bool countdownPaysPerDog;               // a count-down step pays a point per live dog; else one point
    int countdownNote;                      // the count-down's drum (velocity 95)
    CountdownBeat countdownBeat;
    bool sound;                             // drums at all; without them the MIDI output is never opened
    bool stepNotes;                         // digging earth and pushing a stone sound
    RestartControl restartControl;
    bool windowMaximised;                   // the game window opens maximised

    // The windows' differences. An edition whose caves live in game files has neither editor, nor the
    // starting-cave dialog: its start window lists the games and their starting caves itself.
    bool recordings;                  // the record box, the recording marks and the start window's replay button
    bool folderChoice;                // the start window's "..." chooses the folder of collections
    bool helpButton;                  // the start window's "?" (shown; enabled only with the player's additions)
    // What players asked for beyond the original game: the map, zoom, own keys, a gamepad, records, the help
    // window behind "?", Escape for the window menu and the quick count-down at the exit.
    bool playerAdditions;
    bool startBackgroundPicture;      // one picture behind the whole start window; else a scene and decorations
    std::string_view startCaption;    // the start window's default button
    EditorEntry editorEntry;
    bool startPanelPicture;           // the game's start panel: a picture behind it, "S T A R T", no "Konec"
    bool collectionEditorMenus;       // menus and a changed mark; else buttons beside the cave list
    bool startMarksMoveWithCaves;     // moving, adding and deleting caves carries their start marks along
    bool caveEditorMenus;             // "Editace" and "Vlastnosti komnaty" on a menu bar; else a button "Vlastnosti"
    std::string_view pointsOpenCaption; // the cave editor's box of points after the exit opens
    std::string_view testButtonCaption; // the cave editor's test button; empty: a "play" picture
    // The editors prove a cave unwinnable or search for a winning game: "Ověřit komnatu..." in the cave
    // editor's Editace, "Ověřit všechny komnaty..." in the collection editor's Komnaty.
    bool caveVerification;

    static const Edition& current();
    static const Edition& get(EditionId id);
    // The edition zovuz-tool's --edition names ("0.9999", "0.999", "0.99", "0.9"), or nullptr.
    static const Edition* byToolName(std::string_view name);

    // Caves come from game files, not from collections.
    bool readsGameFiles() const { return caveStore != CaveStore::Collections; }
};

// Every count-down beat is sounded at this velocity.
inline constexpr int CountdownVelocity = 95;

} // namespace zovuz
