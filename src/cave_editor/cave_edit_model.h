#pragma once
// The cave editor's whole editing state and every editing operation, without a
// window. The window frmMain and its dialog frmFormality turn mouse, menu and
// focus events into calls here and draw what this model holds: each cell's
// picture follows from its letter (and TileSet), each palette entry's from the
// letter it holds now.
//
// Texts: cave data (Name, Descr and the dialog's name and description) are
// code page 1250 bytes; captions, tooltips and reports meant for display are
// UTF-8.
//
// Undo: every edit is one step (a painting stroke from press to release, a
// replacement, a border, a property box, the dialog's OK, a restore). Opening a
// cave starts a fresh history.

#include "cave/cave_record.h"
#include "cave_editor/edit_history.h"
#include "cave_editor/palette.h"
#include "editions/edition.h"
#include "editor_common/cave_hand_back.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovuz {

// The editor keeps every cave within these sizes.
constexpr int EditorMinWidth = 19, EditorMaxWidth = 80;
constexpr int EditorMinHeight = 11, EditorMaxHeight = 50;

// Mouse button states as painting sees them: each state paints with its own
// choice, and only the left and the right choice are ever set, so the middle
// button and both buttons together paint empty cells.
namespace Buttons {
constexpr int None = 0, Left = 1, Right = 2, LeftAndRight = 3, Middle = 4;
}
int buttonState(bool left, bool right, bool middle);

// The seven boxes of the property strip.
enum class PropertyBox { Cas, Treba, Bz1, Bz1O, MW, Amb, SlPerm };
constexpr std::array<PropertyBox, 7> AllPropertyBoxes = {PropertyBox::Cas, PropertyBox::Treba, PropertyBox::Bz1,
                                                         PropertyBox::Bz1O, PropertyBox::MW,    PropertyBox::Amb,
                                                         PropertyBox::SlPerm};

struct PropertyBoxSpec {
    int lowest;
    int highest;
    int digits;          // shown with at least this many digits
    int maxChars;        // the most the user can type
    int selectedOnFocus; // characters selected when the box gets the focus
};
const PropertyBoxSpec& propertyBoxSpec(PropertyBox box);

// What the properties dialog holds between openings.
struct FormalityFields {
    std::string name;   // code page 1250
    std::string descr;  // code page 1250
    std::string width;  // the width box's text
    std::string height; // the height box's text
    int tileSet = 0;    // the slider, 0 to 13

    bool operator==(const FormalityFields&) const = default;
};

// The tile sets the dialog's slider offers (the game's theme draws the same fourteen).
constexpr int EditorTileSetCount = 14;

// The Editace menu as it is to be shown when it opens.
struct EditMenu {
    bool undoEnabled = false;
    bool redoEnabled = false;
    // The replace submenu, the border item and the separator before "Statistika".
    bool replaceShown = false;
    std::string replaceCaption; // "Nahradit '…' za '…'"
    std::string borderCaption;  // "Vyrobit okraj z '…'"
    // The random items of the replace submenu ("Každý" and "Každý druhý" are always there).
    bool random50Shown = false;
    bool random1Shown = false;
    bool random5Shown = false;
    bool random10Shown = false;
};

// Uniform numbers in [0, 1) for random replacement.
using UniformSource = std::function<double()>;

class CaveEditModel {
public:
    // Without a random source the model seeds its own generator from the system.
    explicit CaveEditModel(const Edition& edition, UniformSource random = {});

    // --- The cave -------------------------------------------------------
    // Makes `line` (without the collection's "---NN" suffix) the edited cave:
    // the size is brought into 19..80 x 11..50, cells outside it become ".",
    // the dialog fields, the amoeba counter and the changeable palette entries
    // follow the cave, the dog entry returns to dog 1 and the history is cleared.
    void OpenCave(std::string_view line);
    // The edited cave as a cave line: what Test plays and Zavřít hands back.
    std::string caveLine() const;
    const CaveRecord& cave() const { return m_cave; }
    char cell(int x, int y) const { return m_cave.cell(x, y); }
    int width() const { return m_cave.Width; }
    int height() const { return m_cave.Height; }
    int NuOfOb(char letter) const;
    // The amoeba counter (Label1): always the number of "A" cells.
    int amoebaCount() const { return m_amoebaCount; }
    // The cave differs from the one opened.
    bool isChanged() const { return m_cave != m_opened; }
    // Zavřít (and the close control) answered: Ano hands the cave back. True
    // when the editor is to be hidden (Ano or Ne); Storno keeps it open.
    bool close(Answer answer, CaveHandBack& handBack);

    // Scroll bar maxima in half cells; the last 19 columns (11 rows) in view at the maximum.
    int hScrollMax() const;
    int vScrollMax() const;

    // --- Palette --------------------------------------------------------
    // The palette entries the edition shows, from left to right.
    const std::vector<int>& shownEntries() const { return m_shown; }
    // Choice(b): the entry that button state b paints (0 for states 0, 3 and 4).
    int choice(int buttons) const;
    // A press with button 1 (left) or 2 (right) on a shown entry makes it that
    // button's choice. False when nothing changed (same entry, other button,
    // entry not shown).
    bool choose(int entry, int button);
    char letterOf(int entry) const;
    std::string tooltipOf(int entry) const;
    const std::array<char, PaletteSize>& letters() const { return m_letters; }

    int CurrentDog() const { return m_letters[Entry::Dog] - '0'; }
    void setDog(int n);                // 1..9
    void setFireflyFacing(int item);   // 0 down, 1 left, 2 up, 3 right
    void setButterflyFacing(int item); // 0 down, 1 left, 2 up, 3 right
    void setGrowingWall(int item);     // 1 horizontal, 2 vertical
    // The palette as a new editor window has it: Drahokam left, Prázdno right,
    // the firefly turned down, the butterfly right, the horizontal wall, dog 1.
    // The window's close control leaves the editor, which starts afresh from here.
    void resetPalette();

    int fireflyFacing() const;
    int butterflyFacing() const;
    int growingWall() const;

    // --- Painting (cells of the cave) ----------------------------------
    // A press starts a stroke, moves with a button held go on painting it, and
    // the release ends it; a stroke is one undo step. Cells outside the cave
    // (a drag keeps reporting them) paint nothing.
    void mouseDown(int x, int y, int buttons);
    void mouseMove(int x, int y, int buttons);
    void mouseUp();

    // --- Property strip -------------------------------------------------
    // The box's text as shown, from the record.
    std::string propertyText(PropertyBox box) const;
    // The box loses the focus: its text is read, clamped and stored; returns the text to show.
    std::string commitProperty(PropertyBox box, std::string_view text);

    // --- Properties dialog ----------------------------------------------
    const FormalityFields& formality() const { return m_formality; }
    // Storno or the dialog's close control: what was typed stays for the next opening.
    void keepFormality(FormalityFields fields);
    // OK: name and description (cut to 190 bytes), size (a missing or negative
    // number reads as the lowest size, then clamped by SetRozm) and tile set.
    void VlOK_Click(FormalityFields fields);
    // "Améba zkamení po zaplnění N políček." for the two boxes as typed.
    static std::string amoebaLimitLine(std::string_view widthText, std::string_view heightText);

    // --- Editace ----------------------------------------------------------
    EditMenu editMenu() const;
    // Replaces every r-th cell of the right letter with the left letter, in reading order.
    // False when not offered (left choice the dog) or nothing changed.
    bool ReplaceO(int r);
    // Replaces `count` random cells of the right letter (0: half of them). Same refusals.
    bool replaceRandom(int count);
    // Writes the left letter all around the cave. Same refusals.
    bool makeBorder();
    std::string statisticsText() const;
    // Back to the cave as it was opened (an undoable step).
    bool restoreOriginal();

    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();

private:
    char rightLetter() const { return m_letters[m_choice[Buttons::Right]]; }
    char leftLetter() const { return m_letters[m_choice[Buttons::Left]]; }
    bool leftIsDog() const { return m_choice[Buttons::Left] == Entry::Dog; }

    // Every write of a cell goes through here, so the amoeba counter follows.
    void writeCell(int x, int y, char c);
    void paintCell(int x, int y, int buttons);
    void paintInside(int x, int y, int buttons);
    void SetRozm();
    void recountAmoeba();
    void fillFormalityFromCave();
    void setCave(CaveRecord cave);

    void beginStroke();
    void endStroke();
    // Runs `edit` as one undo step; true when the cave changed.
    template <class Edit>
    bool asOneStep(Edit&& edit);

    bool m_withSlime;
    std::vector<int> m_shown;
    UniformSource m_random;
    CaveRecord m_cave;
    CaveRecord m_opened;
    int m_amoebaCount = 0;
    std::array<char, PaletteSize> m_letters{};
    std::array<int, 5> m_choice{};
    FormalityFields m_formality;
    EditHistory m_history;
    std::optional<CaveRecord> m_strokeBefore;
};

} // namespace zovuz
