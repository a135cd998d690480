/*
 * Keeps a collection as cave lines in slots 1..count, with a parallel array of start marks. Beside
 * them it holds the name, author, description, points and congratulation texts, and a changed mark
 * that edits set. The list, box and move commands work on the selected slot; inserting and
 * deleting shift the lines up or down the arrays, and the marks too when marks move with caves.
 * The file commands share mayDiscardChanges, which may run saveCommand, and saveCommand falls back
 * to saveAsCommand when no path is known. setCollection resets the arrays, the selection and the
 * edited slot for every new or opened collection.
 */
#include "collection_editor/collection_model.h"

#include "cave/cave_line.h"
#include "cave/cp1250.h"
#include "cave/file_check.h"
#include "collection_editor/collection_reading.h"
#include "collection_editor/sada_texts.h"
#include "editor_common/number_box.h"

#include <algorithm>
#include <utility>

namespace zovuz {

namespace {

constexpr int MaxPoints = 99999;
constexpr int PointsDigits = 5;

std::string cut(std::string_view text, std::size_t length)
{
    return std::string(text.substr(0, length));
}

} // namespace

CollectionModel::CollectionModel(const Edition& edition)
    : m_withSlime(edition.caveLineHasSlime),
      m_marksMove(edition.startMarksMoveWithCaves),
      m_changeMark(edition.collectionEditorMenus)
{
    Nova();
}

// --- State ------------------------------------------------------------------

const std::string& CollectionModel::caveLine(int n) const
{
    // Numbers out of range get a reference to one static empty string, so the result stays valid
    // for callers.
    static const std::string none;
    return n >= 1 && n <= m_caveCount ? m_caveLines[n] : none;
}

bool CollectionModel::CanBeFirst(int n) const
{
    // Cave 1 counts as a possible start, whatever its stored mark.
    return n == 1 || (n >= 1 && n <= m_caveCount && m_canBeFirst[n]);
}

// --- The list ---------------------------------------------------------------

std::string CollectionModel::listEntry(int n) const
{
    // The name comes from parsing the cave line and is converted from code page 1250, so the list
    // gets UTF-8.
    return withDigits(n, 2) + " - " + cp1250ToUtf8(ParseCave(caveLine(n), m_withSlime).Name);
}

std::vector<std::string> CollectionModel::listEntries() const
{
    std::vector<std::string> entries;
    for (int n = 1; n <= m_caveCount; ++n)
        entries.push_back(listEntry(n));
    return entries;
}

void CollectionModel::select(int n)
{
    // The constructor's Nova leaves at least one cave, so the range 1..count is never empty: 0
    // selects cave 1, and 120 selects the last cave.
    m_curCave = std::clamp(n, 1, m_caveCount);
}

// --- Boxes and menu states --------------------------------------------------

void CollectionModel::setName(std::string_view text)
{
    std::string value = cut(text, MaxNameLength);
    if (value != m_name) {
        m_name = std::move(value);
        m_changed = true;
    }
}

void CollectionModel::setAuthor(std::string_view text)
{
    std::string value = cut(text, MaxNameLength);
    if (value != m_author) {
        m_author = std::move(value);
        m_changed = true;
    }
}

void CollectionModel::setDescription(std::string_view text)
{
    // A longer description read from a file is kept whole: the box that shows it hands the same text back
    // unchanged, and an edit may shorten it but never lengthen it.
    if (text == m_description)
        return;
    std::string value = cut(text, descriptionLimit());
    if (value != m_description) {
        m_description = std::move(value);
        m_changed = true;
    }
}

std::size_t CollectionModel::descriptionLimit() const
{
    // With a 350-byte description read from a file, the limit is 350. An edit to 340 bytes lowers
    // it to 340, and it stops falling at 280.
    return std::max<std::size_t>(MaxDescriptionLength, m_description.size());
}

std::string CollectionModel::commitPoints(std::string_view text)
{
    // A leading number is read from the text, rounded into 0..99999 and shown with five digits, so
    // 123456 becomes 99999. The mark is set even when the value is unchanged.
    m_points = withDigits(roundClamped(readLeadingNumber(text), 0, MaxPoints), PointsDigits);
    m_changed = true;
    return m_points;
}

CollectionModel::TickItem CollectionModel::startMarkItem() const
{
    // Cave 1 is shown ticked and disabled, matching toggleStartMark's refusal.
    if (m_curCave == 1)
        return {true, false};
    return {CanBeFirst(m_curCave), true};
}

// --- Commands ---------------------------------------------------------------

void CollectionModel::Nova()
{
    setCollection(newCollection(m_withSlime));
    m_points = withDigits(1500, PointsDigits);
    m_collPath.clear();
    m_changed = false;
}

void CollectionModel::AddCave(std::string line)
{
    if (m_caveCount >= MaxCaves)
        return;
    for (int n = m_caveCount; n >= m_curCave; --n) {
        m_caveLines[n + 1] = std::move(m_caveLines[n]);
        if (m_marksMove)
            m_canBeFirst[n + 1] = m_canBeFirst[n];
    }
    // the slot keeps its mark: the new cave inherits the mark of the cave it displaced
    m_caveLines[m_curCave] = std::move(line);
    ++m_caveCount;
}

void CollectionModel::addNewCave()
{
    m_changed = true;
    AddCave(NewCaveLine(m_withSlime));
}

void CollectionModel::copyCave()
{
    m_caveBuffer = caveLine(m_curCave);
}

bool CollectionModel::pasteCave()
{
    if (!canPaste())
        return false;
    m_changed = true;
    AddCave(m_caveBuffer);
    return true;
}

void CollectionModel::swapCaves(int a, int b)
{
    std::swap(m_caveLines[a], m_caveLines[b]);
    // When marks belong to positions, only the lines trade places.
    if (m_marksMove)
        std::swap(m_canBeFirst[a], m_canBeFirst[b]);
}

void CollectionModel::moveUp()
{
    if (m_curCave <= 1)
        return;
    swapCaves(m_curCave, m_curCave - 1);
    --m_curCave;
    m_changed = true;
}

void CollectionModel::moveDown()
{
    m_changed = true;
    if (m_curCave >= m_caveCount)
        return;
    swapCaves(m_curCave, m_curCave + 1);
    ++m_curCave;
}

bool CollectionModel::toggleStartMark()
{
    if (m_curCave == 1)
        return false;
    // Cave 1 is refused because CanBeFirst treats it as a start whatever its stored mark.
    m_canBeFirst[m_curCave] = !m_canBeFirst[m_curCave];
    m_changed = true;
    return true;
}

bool CollectionModel::deleteSelected(CollectionDialogs& dialogs)
{
    if (m_caveCount <= 1)
        return false;
    if (!dialogs.confirmDelete(SadaText::deleteCaveQuestion(listEntry(m_curCave))))
        return false;
    for (int n = m_curCave; n < m_caveCount; ++n) {
        m_caveLines[n] = std::move(m_caveLines[n + 1]);
        if (m_marksMove)
            m_canBeFirst[n] = m_canBeFirst[n + 1];
    }
    m_caveLines[m_caveCount].clear();
    if (m_marksMove)
        m_canBeFirst[m_caveCount] = false;
    --m_caveCount;
    // Clamps the selection once the count has dropped: deleting the last of 5 caves leaves cave 4
    // selected.
    select(m_curCave);
    m_changed = true;
    return true;
}

void CollectionModel::editCongratulation(CollectionDialogs& dialogs)
{
    // The box gets UTF-8 and the answer is converted back, since the stored congratulation is in
    // code page 1250.
    const std::optional<std::string> answer = dialogs.askCongratulation(cp1250ToUtf8(m_congratulation));
    if (!answer || answer->empty())
        return;
    m_congratulation = utf8ToCp1250(*answer);
    m_changed = true;
}

std::string CollectionModel::beginEdit()
{
    // Recording the slot sends the line handed back to the cave that was opened, even if the
    // selection moves while the cave editor is open.
    m_editedSlot = m_curCave;
    return caveLine(m_curCave);
}

void CollectionModel::SetKKKtoK(const std::string& KKK)
{
    // An edited slot past the count, or 0 after a new or opened collection, falls back to the
    // selected cave.
    const int slot = m_editedSlot >= 1 && m_editedSlot <= m_caveCount ? m_editedSlot : m_curCave;
    if (m_caveLines[slot] != KKK) {
        m_caveLines[slot] = KKK;
        m_changed = true;
    }
}

// --- Files ----------------------------------------------------------------------

std::string CollectionModel::saveChangesQuestion() const
{
    return SadaText::saveChangesQuestion(cp1250ToUtf8(m_name));
}

bool CollectionModel::mayDiscardChanges(CollectionDialogs& dialogs)
{
    if (!m_changed)
        return true;
    switch (dialogs.askSaveChanges(saveChangesQuestion())) {
    case Answer::Ano: return saveCommand(dialogs); // a cancelled or failed save drops nothing
    case Answer::Ne: return true;
    case Answer::Storno: break;
    }
    return false;
}

bool CollectionModel::newCommand(CollectionDialogs& dialogs)
{
    if (!mayDiscardChanges(dialogs))
        return false;
    Nova();
    return true;
}

bool CollectionModel::openCommand(CollectionDialogs& dialogs)
{
    if (!mayDiscardChanges(dialogs))
        return false;
    const std::string path = dialogs.askOpenPath();
    if (path.empty())
        return false;
    return openFile(path, dialogs);
}

bool CollectionModel::saveCommand(CollectionDialogs& dialogs)
{
    if (m_collPath.empty())
        return saveAsCommand(dialogs);
    return writeTo(m_collPath, dialogs);
}

bool CollectionModel::saveAsCommand(CollectionDialogs& dialogs)
{
    const std::string path = dialogs.askSavePath();
    if (path.empty())
        return false;
    return writeTo(path, dialogs);
}

bool CollectionModel::mayClose(CollectionDialogs& dialogs)
{
    if (m_changeMark)
        return mayDiscardChanges(dialogs);
    switch (dialogs.askSaveOnClose(std::string(SadaText::SaveOnCloseQuestion))) {
    case Answer::Ano: return saveCommand(dialogs); // a failed save keeps the window open
    case Answer::Ne: return true;
    case Answer::Storno: break;
    }
    return false;
}

bool CollectionModel::openFile(const std::string& path, CollectionDialogs& dialogs)
{
    dialogs.workStarted();
    // The loading window brackets the read and is closed before any error box appears.
    const std::optional<std::string> error = OpenColl(path);
    dialogs.workFinished();
    if (error) {
        dialogs.showError(*error);
        return false;
    }
    return true;
}

bool CollectionModel::writeTo(const std::string& path, CollectionDialogs& dialogs)
{
    dialogs.workStarted();
    const SaveResult result = SaveColl(path);
    dialogs.workFinished();
    if (!result) {
        dialogs.showError(SadaText::notSavedText(path, result.reason));
        return false;
    }
    // Only a successful write takes the path and clears the mark, so a failed Save As keeps the
    // old path.
    m_collPath = path;
    m_changed = false;
    return true;
}

std::optional<std::string> CollectionModel::OpenColl(const std::string& path)
{
    const std::optional<Collection> read = readCollectionForEditing(path, m_withSlime);
    if (!read)
        return unreadableCollectionText(path);
    // A file that reads but holds no cave is rejected before any state changes.
    if (read->caveCount < 1)
        return notACollectionText(path);
    setCollection(*read);
    m_points = withDigits(int(read->startingPoints()), PointsDigits);
    m_collPath = path;
    m_changed = false;
    return std::nullopt;
}

SaveResult CollectionModel::SaveColl(const std::string& path)
{
    // Cave 1's mark is stored as set before writing, matching what CanBeFirst reports for it.
    m_canBeFirst[1] = true;
    return writeCollection(path, toCollection());
}

Collection CollectionModel::toCollection() const
{
    Collection c;
    c.name = m_name;
    c.author = m_author;
    c.description = m_description;
    c.points = m_points;
    c.caveCount = m_caveCount;
    for (int n = 1; n <= m_caveCount; ++n) {
        c.caves[n] = m_caveLines[n];
        c.startMarks[n] = CanBeFirst(n);
    }
    c.congratulation = m_congratulation;
    return c;
}

void CollectionModel::setCollection(const Collection& c)
{
    m_name = cut(c.name, MaxNameLength);
    m_author = cut(c.author, MaxNameLength);
    m_description = c.description;
    m_congratulation = c.congratulation;
    // The count is forced into 1..MaxCaves, so there is always at least one cave to select.
    m_caveCount = std::clamp(c.caveCount, 1, MaxCaves);
    m_caveLines.fill({});
    // Every mark is cleared first, so slots past the count inherit nothing from the previous
    // collection.
    m_canBeFirst.fill(false);
    for (int n = 1; n <= m_caveCount; ++n) {
        // a file with a gap in its cave numbers gets a new cave there, so every cave can be played
        m_caveLines[n] = c.caves[n].empty() ? NewCaveLine(m_withSlime) : c.caves[n];
        m_canBeFirst[n] = c.startMarks[n];
    }
    m_canBeFirst[1] = true;
    m_curCave = 1;
    // 0 means no slot is under edit, and SetKKKtoK then uses the selected cave.
    m_editedSlot = 0;
}

} // namespace zovuz
