#pragma once
// The collection editor's state and every operation on it, without a window.
// The window frmSada shows the list and the boxes from here and turns menu
// items, shortcuts and box edits into calls; the commands that ask questions
// or choose files do so through CollectionDialogs.
//
// Caves are kept as cave lines in slots 1..CaveCount, each with its start
// mark; marks move with their caves, unless the edition keeps them in place
// (then a mark belongs to its position: moving, adding or deleting caves
// moves only their lines). Cave 1 may always be the first cave.
//
// Texts: names, author, description, congratulation and cave lines are code
// page 1250 bytes; list entries, questions and messages are UTF-8; paths are
// the file system's own (UTF-8).
//
// Nothing typed is lost unasked: every change sets the changed mark, and
// "Nová", "Otevřít" and "Zavřít" go on only once the changes are saved or the
// user has chosen to drop them.

#include "cave/atomic_file.h"
#include "cave/collection_file.h"
#include "collection_editor/collection_dialogs.h"
#include "editions/edition.h"
#include "editor_common/cave_hand_back.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovuz {

constexpr int MaxNameLength = 190;        // collection name and author
constexpr int MaxDescriptionLength = 280; // the description box

class CollectionModel : public CaveHandBack {
public:
    // Starts with a new collection ("Nová").
    explicit CollectionModel(const Edition& edition);

    // --- State ------------------------------------------------------------
    int CaveCount() const { return m_caveCount; }
    int CurCave() const { return m_curCave; }
    const std::string& CollPath() const { return m_collPath; }
    const std::string& Congratulation() const { return m_congratulation; }
    const std::string& CaveBuffer() const { return m_caveBuffer; }
    const std::string& caveLine(int n) const;
    // Whether cave n may be the starting cave (cave 1 always may).
    bool CanBeFirst(int n) const;
    // The changed mark Chg.
    bool isChanged() const { return m_changed; }

    const std::string& name() const { return m_name; }
    const std::string& author() const { return m_author; }
    const std::string& description() const { return m_description; }
    // The starting points box as shown, five digits.
    const std::string& pointsText() const { return m_points; }

    // --- The list "Komnaty :" ---------------------------------------------
    // One entry per cave: "NN - name" (GetNames).
    std::vector<std::string> listEntries() const;
    std::string listEntry(int n) const;
    // Selects cave n (list position n - 1); clamped to the caves there are.
    void select(int n);

    // --- Boxes and menu states --------------------------------------------
    // Typing in a box. Name and author keep at most 190 bytes, the description
    // 280; a text that differs from the held one sets the changed mark.
    void setName(std::string_view text);
    void setAuthor(std::string_view text);
    // A description read longer than 280 bytes is held whole; an edit keeps at
    // most as many bytes as the description held before it (descriptionLimit),
    // so that it shrinks with every edit that shortens it, down to 280.
    void setDescription(std::string_view text);
    std::size_t descriptionLimit() const;
    // Leaving the points box: a negative number or none becomes 0; returns the
    // five digits to show. Sets the changed mark.
    std::string commitPoints(std::string_view text);

    struct TickItem {
        bool checked;
        bool enabled;
    };
    // "Může být počáteční" for the selected cave: ticked and disabled for cave 1.
    TickItem startMarkItem() const;
    // "Vložit ze schránky" works only with a filled buffer.
    bool canPaste() const { return !m_caveBuffer.empty(); }

    // --- Commands -----------------------------------------------------------
    // "Nová" without a question: a new collection of one new cave; the marks
    // of positions 2..99 are cleared so that nothing is inherited.
    void Nova();
    // Inserts `line` in front of the selected cave; the new cave takes over the
    // selected position's mark. Nothing happens at 99 caves.
    void AddCave(std::string line);
    // "Přidat novou": sets the changed mark and adds the new cave.
    void addNewCave();
    // "Zkopírovat do schránky".
    void copyCave();
    // "Vložit ze schránky": sets the changed mark and adds the buffer; false with an empty buffer.
    bool pasteCave();
    // "Nahoru": nothing on cave 1; otherwise swaps with the cave above and sets the mark.
    void moveUp();
    // "Dolu": sets the changed mark, then swaps with the cave below unless the selected cave is the last.
    void moveDown();
    // "Může být počáteční": toggles the selected cave's mark; refused for cave 1.
    bool toggleStartMark();
    // "Vymazat": asks first; nothing (and no question) when only one cave is left.
    bool deleteSelected(CollectionDialogs& dialogs);
    // "Gratulace při výhře": an empty answer or cancelling keeps the old text.
    void editCongratulation(CollectionDialogs& dialogs);

    // "Editovat": the selected cave's line for the cave editor; its slot takes the line handed back.
    std::string beginEdit();
    // The cave editor hands the edited cave back.
    void SetKKKtoK(const std::string& KKK) override;

    // --- Files ----------------------------------------------------------------
    // "Nová", "Otevřít", "Uložit", "Uložit jako" and "Zavřít" with their
    // questions. Each returns true when it went through; false leaves the
    // collection as it was (a cancelled dialog, Storno, a failed read or write).
    bool newCommand(CollectionDialogs& dialogs);
    bool openCommand(CollectionDialogs& dialogs);
    bool saveCommand(CollectionDialogs& dialogs);
    bool saveAsCommand(CollectionDialogs& dialogs);
    // True when the window may close: no changes, Ne, or Ano and a successful save. An edition without a
    // changed mark asks on every close whether to save the open collection.
    bool mayClose(CollectionDialogs& dialogs);
    // Opens the collection file at `path` (the start window's "Editovat sadu"); a failure is shown and keeps the
    // state.
    bool openFile(const std::string& path, CollectionDialogs& dialogs);

    // The question asked before changes would be dropped.
    std::string saveChangesQuestion() const;

    // Reads the collection at `path` and makes it the edited one (CollPath set,
    // changed mark cleared, cave 1 selected). On failure returns the message to
    // show and keeps the state.
    std::optional<std::string> OpenColl(const std::string& path);
    // Writes the collection to `path` atomically; CollPath and the mark stay as they are.
    SaveResult SaveColl(const std::string& path);
    // The collection as the file holds it.
    Collection toCollection() const;

private:
    bool mayDiscardChanges(CollectionDialogs& dialogs);
    bool writeTo(const std::string& path, CollectionDialogs& dialogs);
    void swapCaves(int a, int b);
    void setCollection(const Collection& c);

    bool m_withSlime;
    bool m_marksMove;  // start marks go with their caves
    bool m_changeMark; // the window shows a changed mark; without one, every close asks
    std::array<std::string, MaxCaves + 2> m_caveLines{}; // slots 0..100, caves in 1..CaveCount
    std::array<bool, MaxCaves + 2> m_canBeFirst{};
    int m_caveCount = 0;
    int m_curCave = 1;
    int m_editedSlot = 0;
    std::string m_collPath;
    std::string m_congratulation;
    std::string m_caveBuffer;
    std::string m_name;
    std::string m_author;
    std::string m_description;
    std::string m_points;
    bool m_changed = false;
};

} // namespace zovuz
