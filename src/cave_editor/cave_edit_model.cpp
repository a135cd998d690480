/*
 * Holds the edited cave, the cave as it was opened, the palette letters with each button's choice,
 * the dialog fields and an undo history. Every cell write goes through writeCell, so the amoeba
 * counter stays equal to the number of amoeba cells. A painting stroke keeps a copy of the cave in
 * m_strokeBefore from the press on, and endStroke records that copy only if the cave changed.
 * Every other edit runs inside asOneStep, which first ends any stroke, then records one step only
 * when the edit changed the cave. Undo and redo swap in whole records through setCave, which
 * refreshes the counter and the dialog fields.
 */
#include "cave_editor/cave_edit_model.h"

#include "cave/cave_line.h"
#include "cave/tiles.h"
#include "cave_editor/cave_statistics.h"
#include "cave_editor/editor_texts.h"
#include "editor_common/number_box.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace zovuz {

namespace {

// Indexed by the PropertyBox value, so the rows must stay in the enum's order Cas..SlPerm; each
// row is lowest, highest, digits, maxChars, selectedOnFocus, e.g. TimeLimit kept in 10..999 and
// shown with 3 digits.
constexpr std::array<PropertyBoxSpec, 7> BoxSpecs = {{
    {10, 999, 3, 3, 3}, // txtCas: TimeLimit
    {0, 999, 3, 3, 3},  // txtTreba: DiamondsNeeded
    {0, 99, 2, 2, 2},   // txtBz1: DiamondPoints
    {0, 99, 2, 2, 2},   // txtBz1O: DiamondPointsOpen
    {1, 150, 3, 3, 3},  // txtMW: MagicWallTime
    {0, 150, 3, 3, 3},  // txtAmb: AmoebaTime
    {0, 8, 1, 3, 1},    // txtSlPerm: SlimePermeability
}};

UniformSource systemRandom()
{
    // The engine sits behind a shared_ptr, so every copy of the returned function draws from one
    // generator state.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    // The top 53 bits of a 64-bit draw, scaled by 2^-53, give a double in [0, 1), and every such
    // value is exact in a double.
    return [engine] { return double((*engine)() >> 11) * 0x1.0p-53; };
}

// A dialog size box: a missing or negative number reads as the lowest size.
int sizeFromBox(std::string_view text, int lowest, int highest)
{
    // E.g. for the width, "-3" or a text with no number gives 19; other numbers go through
    // roundClamped with lowest and highest.
    const std::optional<double> n = leadingNumber(text);
    if (!n || *n < 0)
        return lowest;
    return roundClamped(*n, lowest, highest);
}

// The record field a property box edits.
template <class Record>
auto& fieldOf(Record& cave, PropertyBox box)
{
    // One template serves const and non-const records, so propertyText reads and commitProperty
    // writes through the same mapping.
    switch (box) {
    case PropertyBox::Cas: return cave.TimeLimit;
    case PropertyBox::Treba: return cave.DiamondsNeeded;
    case PropertyBox::Bz1: return cave.DiamondPoints;
    case PropertyBox::Bz1O: return cave.DiamondPointsOpen;
    case PropertyBox::MW: return cave.MagicWallTime;
    case PropertyBox::Amb: return cave.AmoebaTime;
    // SlPerm breaks out so every path ends in a return; the return below serves SlPerm and any
    // value outside the enum.
    case PropertyBox::SlPerm: break;
    }
    return cave.SlimePermeability;
}

} // namespace

int buttonState(bool left, bool right, bool middle)
{
    // The middle button wins over the others, e.g. left plus middle gives Middle; the result is
    // used as an index into the model's choices.
    if (middle)
        return Buttons::Middle;
    if (left && right)
        return Buttons::LeftAndRight;
    if (left)
        return Buttons::Left;
    return right ? Buttons::Right : Buttons::None;
}

const PropertyBoxSpec& propertyBoxSpec(PropertyBox box)
{
    // No range check: the enum value is the array index.
    return BoxSpecs[std::size_t(box)];
}

CaveEditModel::CaveEditModel(const Edition& edition, UniformSource random)
    : m_withSlime(edition.caveLineHasSlime), m_shown(zovuz::shownEntries(edition)), m_random(random ? std::move(random) : systemRandom())
{
    resetPalette();
    m_cave.Cells.fill(Tile::Empty);
    // The blank cave counts as opened, so isChanged stays false until something is painted.
    m_opened = m_cave;
}

// --- The cave -------------------------------------------------------------

void CaveEditModel::OpenCave(std::string_view line)
{
    // An unfinished stroke is dropped, not recorded, because the history is cleared below anyway.
    m_strokeBefore.reset();
    CaveRecord cave = ParseCave(line, m_withSlime);
    // Cells beyond the parsed size are blanked so no letter outside the cave shows up when it is
    // enlarged later; SetRozm then blanks again for the clamped size.
    for (int y = 0; y < MaxLineHeight; ++y)
        for (int x = 0; x < MaxLineWidth; ++x)
            if (x >= cave.Width || y >= cave.Height)
                cave.setCell(x, y, Tile::Empty);
    m_cave = std::move(cave);
    // SetRozm also recounts the amoeba cells for the cleaned record.
    SetRozm();
    fillFormalityFromCave();

    // Each creature and wall entry is left showing the last such cell met
    // column by column, so the cave's own facings are at hand.
    for (int x = 0; x < m_cave.Width; ++x) {
        for (int y = 0; y < m_cave.Height; ++y) {
            const char c = m_cave.cell(x, y);
            switch (entryForLetter(c)) {
            case Entry::Firefly: m_letters[Entry::Firefly] = c; break;
            case Entry::Butterfly: m_letters[Entry::Butterfly] = c; break;
            case Entry::GrowingWall: m_letters[Entry::GrowingWall] = c; break;
            default: break;
            }
        }
    }
    setDog(1);

    // Taken after the size is normalised, so isChanged compares against the cave as the editor
    // holds it, not the raw line.
    m_opened = m_cave;
    m_history.clear();
}

std::string CaveEditModel::caveLine() const
{
    return CaveToLine(m_cave, m_withSlime);
}

bool CaveEditModel::close(Answer answer, CaveHandBack& handBack)
{
    // Any stroke still in progress becomes a history step before the answer is handled.
    endStroke();
    if (answer == Answer::Storno)
        return false;
    // Ne returns true without handing anything back.
    if (answer == Answer::Ano)
        handBack.SetKKKtoK(caveLine());
    return true;
}

int CaveEditModel::NuOfOb(char letter) const
{
    return zovuz::NuOfOb(m_cave, letter);
}

int CaveEditModel::hScrollMax() const
{
    // Half cells: width 30 gives 2 * (30 - 19) = 22; width 19 gives 0, no scrolling.
    return std::max(0, 2 * (m_cave.Width - EditorMinWidth));
}

int CaveEditModel::vScrollMax() const
{
    return std::max(0, 2 * (m_cave.Height - EditorMinHeight));
}

void CaveEditModel::SetRozm()
{
    // E.g. a width of 100 becomes 80 and a height of 5 becomes 11.
    m_cave.Width = std::clamp(m_cave.Width, EditorMinWidth, EditorMaxWidth);
    m_cave.Height = std::clamp(m_cave.Height, EditorMinHeight, EditorMaxHeight);
    // a cave made smaller loses the cut cells for good
    for (int y = 0; y < MaxLineHeight; ++y)
        for (int x = 0; x < MaxLineWidth; ++x)
            if (x >= m_cave.Width || y >= m_cave.Height)
                m_cave.setCell(x, y, Tile::Empty);
    // Blanking may have removed amoeba cells, so the counter is recounted after the loop, not
    // before.
    recountAmoeba();
    // The dialog's size boxes then show the clamped numbers.
    m_formality.width = std::to_string(m_cave.Width);
    m_formality.height = std::to_string(m_cave.Height);
}

void CaveEditModel::recountAmoeba()
{
    m_amoebaCount = zovuz::NuOfOb(m_cave, Tile::Amoeba);
}

void CaveEditModel::fillFormalityFromCave()
{
    m_formality.name = m_cave.Name;
    m_formality.descr = m_cave.Descr;
    m_formality.width = std::to_string(m_cave.Width);
    m_formality.height = std::to_string(m_cave.Height);
    // Only the field is clamped into the slider's 0..13; the record's TileSet stays as it is.
    m_formality.tileSet = std::clamp(m_cave.TileSet, 0, EditorTileSetCount - 1);
}

// Used by undo and redo, which replace the whole record at once.
void CaveEditModel::setCave(CaveRecord cave)
{
    m_cave = std::move(cave);
    recountAmoeba();
    // the dialog must not hold a size or name that OK would put back
    fillFormalityFromCave();
}

void CaveEditModel::writeCell(int x, int y, char c)
{
    // The old letter is checked before the write; writing "A" over "A" decrements, then
    // increments, leaving the count unchanged.
    if (m_cave.cell(x, y) == Tile::Amoeba)
        --m_amoebaCount;
    m_cave.setCell(x, y, c);
    if (c == Tile::Amoeba)
        ++m_amoebaCount;
}

// --- Palette --------------------------------------------------------------

int CaveEditModel::choice(int buttons) const
{
    // Button states outside the array read as Entry::Empty.
    return buttons >= 0 && buttons < int(m_choice.size()) ? m_choice[buttons] : Entry::Empty;
}

bool CaveEditModel::choose(int entry, int button)
{
    if (button != Buttons::Left && button != Buttons::Right)
        return false;
    // An entry the edition does not show, or one the button already has, changes nothing and
    // reports false.
    if (std::find(m_shown.begin(), m_shown.end(), entry) == m_shown.end() || m_choice[button] == entry)
        return false;
    m_choice[button] = entry;
    return true;
}

char CaveEditModel::letterOf(int entry) const
{
    // Entries outside the palette give letter 0.
    return isPaletteEntry(entry) ? m_letters[entry] : 0;
}

std::string CaveEditModel::tooltipOf(int entry) const
{
    if (entry == Entry::Dog)
        return EditorText::dogTooltip(m_letters[Entry::Dog]);
    return std::string(fixedTooltip(entry));
}

void CaveEditModel::resetPalette()
{
    for (int e = 0; e < PaletteSize; ++e)
        m_letters[e] = defaultLetter(e);
    m_choice = {};
    m_choice[Buttons::Left] = Entry::Diamond;
    m_choice[Buttons::Right] = Entry::Empty;
}

void CaveEditModel::setDog(int n)
{
    // Numbers outside 1..9 are ignored; the dog's letter is the digit itself.
    if (n >= 1 && n <= 9)
        m_letters[Entry::Dog] = char('0' + n);
}

void CaveEditModel::setFireflyFacing(int item)
{
    // The four facing entries lie in a row from FireflyFacings, so item 0..3 selects the letter to
    // copy; other items are ignored.
    if (item >= 0 && item < 4)
        m_letters[Entry::Firefly] = m_letters[Entry::FireflyFacings + item];
}

void CaveEditModel::setButterflyFacing(int item)
{
    if (item >= 0 && item < 4)
        m_letters[Entry::Butterfly] = m_letters[Entry::ButterflyFacings + item];
}

void CaveEditModel::setGrowingWall(int item)
{
    // Item 1 copies from GrowingWalls, item 2 from the entry after it; other items are ignored.
    if (item == 1 || item == 2)
        m_letters[Entry::GrowingWall] = m_letters[Entry::GrowingWalls + item - 1];
}

int CaveEditModel::fireflyFacing() const { return fireflyFacingOf(m_letters[Entry::Firefly]); }
int CaveEditModel::butterflyFacing() const { return butterflyFacingOf(m_letters[Entry::Butterfly]); }
int CaveEditModel::growingWall() const { return growingWallOf(m_letters[Entry::GrowingWall]); }

// --- Painting ---------------------------------------------------------------

void CaveEditModel::beginStroke()
{
    // The whole cave is copied, so one stroke undoes in one step however many cells it touched.
    m_strokeBefore = m_cave;
}

void CaveEditModel::endStroke()
{
    // A stroke that left the cave equal, e.g. a click repainting a cell with its own letter,
    // records no step.
    if (m_strokeBefore && *m_strokeBefore != m_cave)
        m_history.record(std::move(*m_strokeBefore));
    m_strokeBefore.reset();
}

void CaveEditModel::mouseDown(int x, int y, int buttons)
{
    // Any earlier stroke ends first, so each press starts a fresh step even if a release was never
    // reported.
    endStroke();
    if (buttons == Buttons::None)
        return;
    beginStroke();
    paintInside(x, y, buttons);
}

void CaveEditModel::mouseMove(int x, int y, int buttons)
{
    if (buttons == Buttons::None)
        return;
    // A drag that arrives with a button held but no press seen here opens its stroke now.
    if (!m_strokeBefore)
        beginStroke();
    paintInside(x, y, buttons);
}

void CaveEditModel::mouseUp()
{
    endStroke();
}

void CaveEditModel::paintInside(int x, int y, int buttons)
{
    // A drag keeps reporting cells beyond the edges and negative ones; those paint nothing.
    if (x < 0 || y < 0 || x >= m_cave.Width || y >= m_cave.Height)
        return;
    paintCell(x, y, buttons);
}

void CaveEditModel::paintCell(int x, int y, int buttons)
{
    const int entry = choice(buttons);
    const char c = m_letters[entry];
    // The dog's letter is a digit, so this pass removes the same digit elsewhere and, for dog 1,
    // also every Tile::OldDog cell, before the target cell is written.
    if (entry == Entry::Dog) {
        // each dog number stands in at most one cell; "H" is dog 1 as well
        for (int yy = 0; yy < m_cave.Height; ++yy)
            for (int xx = 0; xx < m_cave.Width; ++xx) {
                const char here = m_cave.cell(xx, yy);
                if ((xx != x || yy != y) && (here == c || (c == '1' && here == Tile::OldDog)))
                    writeCell(xx, yy, Tile::Empty);
            }
    }
    // A cell already holding the letter is not written again.
    if (m_cave.cell(x, y) != c)
        writeCell(x, y, c);
}

// --- Property strip -----------------------------------------------------------

std::string CaveEditModel::propertyText(PropertyBox box) const
{
    // Padded to the box's digits, e.g. DiamondPoints 5 with 2 digits shows as "05".
    return withDigits(fieldOf(m_cave, box), propertyBoxSpec(box).digits);
}

std::string CaveEditModel::commitProperty(PropertyBox box, std::string_view text)
{
    const PropertyBoxSpec& limits = propertyBoxSpec(box);
    // E.g. "5" typed into the TimeLimit box is clamped to the lowest value 10, and the box then
    // shows "010".
    const int value = roundClamped(readLeadingNumber(text), limits.lowest, limits.highest);
    // A value equal to the stored one records no undo step.
    asOneStep([&] { fieldOf(m_cave, box) = value; });
    return propertyText(box);
}

// --- Properties dialog ----------------------------------------------------------

void CaveEditModel::keepFormality(FormalityFields fields)
{
    m_formality = std::move(fields);
}

void CaveEditModel::VlOK_Click(FormalityFields fields)
{
    // Name and description are cut to MaxTextLength bytes, and the dialog keeps the cut text for
    // its next opening.
    fields.name = fields.name.substr(0, MaxTextLength);
    fields.descr = fields.descr.substr(0, MaxTextLength);
    fields.tileSet = std::clamp(fields.tileSet, 0, EditorTileSetCount - 1);
    m_formality = fields;
    // Name, size and tile set change inside one step, so OK undoes as one edit and records nothing
    // when it changed nothing.
    asOneStep([&] {
        m_cave.Name = fields.name;
        m_cave.Descr = fields.descr;
        m_cave.Width = sizeFromBox(fields.width, EditorMinWidth, EditorMaxWidth);
        m_cave.Height = sizeFromBox(fields.height, EditorMinHeight, EditorMaxHeight);
        // SetRozm blanks cells beyond the new size and rewrites the dialog's size boxes with the
        // clamped numbers.
        SetRozm();
        m_cave.TileSet = fields.tileSet;
    });
}

std::string CaveEditModel::amoebaLimitLine(std::string_view widthText, std::string_view heightText)
{
    // Negative typed values count as 0.
    const double w = std::clamp(readLeadingNumber(widthText), 0.0, 99999.0);
    const double h = std::clamp(readLeadingNumber(heightText), 0.0, 99999.0);
    long n;
    // Whole sizes use integer arithmetic for ceil(w * h * 5 / 22): 19 x 11 gives (1045 + 21) / 22
    // = 48, and 40 x 22 gives 4421 / 22 = 200 exactly.
    if (w == std::floor(w) && h == std::floor(h))
        n = (long(w) * long(h) * 5 + 21) / 22;
    else
        n = long(std::ceil(w * h * 5 / 22 - 1e-9)); // 2.2 x 10 is 22, not a hair more
    return EditorText::amoebaLimitText(n);
}

// --- Editace ----------------------------------------------------------------------

template <class Edit>
bool CaveEditModel::asOneStep(Edit&& edit)
{
    // A stroke in progress is recorded first as its own step, so this step's snapshot starts after
    // it.
    endStroke();
    CaveRecord before = m_cave;
    edit();
    if (m_cave == before)
        return false;
    m_history.record(std::move(before));
    return true;
}

EditMenu CaveEditModel::editMenu() const
{
    EditMenu menu;
    menu.undoEnabled = canUndo();
    menu.redoEnabled = canRedo();
    menu.replaceShown = !leftIsDog();
    const std::string left = tooltipOf(m_choice[Buttons::Left]);
    const std::string right = tooltipOf(m_choice[Buttons::Right]);
    menu.replaceCaption = EditorText::replaceCaption(right, left);
    menu.borderCaption = EditorText::borderCaption(left);
    // The random items need enough cells of the right letter: with 3 such cells "1" and the
    // halving item show, while 5 and 10 are hidden; halving needs 2 because half of 1 rounds to 0.
    const int c = NuOfOb(rightLetter());
    menu.random50Shown = c >= 2;
    menu.random1Shown = c >= 1;
    menu.random5Shown = c >= 5;
    menu.random10Shown = c >= 10;
    return menu;
}

bool CaveEditModel::ReplaceO(int r)
{
    // r below 1 is refused, as r = 0 would mean a modulo by zero.
    if (leftIsDog() || r < 1)
        return false;
    const char from = rightLetter();
    const char to = leftLetter();
    return asOneStep([&] {
        // k counts matches in reading order: with r = 2 and five matches, the 2nd and 4th are
        // replaced.
        int k = 0;
        for (int y = 0; y < m_cave.Height; ++y)
            for (int x = 0; x < m_cave.Width; ++x)
                if (m_cave.cell(x, y) == from && ++k % r == 0)
                    writeCell(x, y, to);
    });
}

bool CaveEditModel::replaceRandom(int count)
{
    // A negative count is refused; when the left and right letters are equal, the edit changes
    // nothing and returns false.
    if (leftIsDog() || count < 0)
        return false;
    const char from = rightLetter();
    const char to = leftLetter();
    return asOneStep([&] {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < m_cave.Height; ++y)
            for (int x = 0; x < m_cave.Width; ++x)
                if (m_cave.cell(x, y) == from)
                    cells.emplace_back(x, y);
        // Count 0 means half, rounded down (7 matches give 3); a count above the number of matches
        // is cut to that number.
        const int n = std::min(count == 0 ? int(cells.size()) / 2 : count, int(cells.size()));
        // picking among the matching cells is uniform over them, as picking any
        // cell until one matches would be, and always ends
        for (int i = 0; i < n; ++i) {
            const double r = m_random();
            // The clamp keeps the index in range if the source returns 1 or more; each picked cell
            // is erased from the list, so no cell is picked twice.
            const int pick = std::clamp(int(r * double(cells.size())), 0, int(cells.size()) - 1);
            writeCell(cells[pick].first, cells[pick].second, to);
            cells.erase(cells.begin() + pick);
        }
    });
}

bool CaveEditModel::makeBorder()
{
    if (leftIsDog())
        return false;
    const char v = leftLetter();
    return asOneStep([&] {
        for (int x = 0; x < m_cave.Width; ++x) {
            // Corner cells are written twice; writeCell keeps the amoeba counter right either way.
            writeCell(x, 0, v);
            writeCell(x, m_cave.Height - 1, v);
        }
        for (int y = 0; y < m_cave.Height; ++y) {
            writeCell(0, y, v);
            writeCell(m_cave.Width - 1, y, v);
        }
    });
}

std::string CaveEditModel::statisticsText() const
{
    return zovuz::statisticsText(m_cave, m_letters);
}

bool CaveEditModel::restoreOriginal()
{
    const bool changed = asOneStep([&] {
        // The counter is recounted inside the step, because this assignment bypasses writeCell.
        m_cave = m_opened;
        recountAmoeba();
    });
    // Dialog fields are refreshed only when the cave changed, so text kept by Storno survives a
    // restore that changes nothing.
    if (changed)
        fillFormalityFromCave();
    return changed;
}

bool CaveEditModel::canUndo() const
{
    // A stroke in progress that already changed the cave counts too; undo ends it and then reverts
    // it.
    return m_history.canUndo() || (m_strokeBefore && *m_strokeBefore != m_cave);
}

bool CaveEditModel::canRedo() const
{
    return m_history.canRedo();
}

bool CaveEditModel::undo()
{
    // The pending stroke is recorded first, so undo reverts it rather than the step before it.
    endStroke();
    std::optional<CaveRecord> back = m_history.undo(m_cave);
    if (!back)
        return false;
    // setCave refreshes the amoeba counter and the dialog fields for the record taken from the
    // history.
    setCave(std::move(*back));
    return true;
}

bool CaveEditModel::redo()
{
    // Redo also ends any stroke first, like undo.
    endStroke();
    std::optional<CaveRecord> forward = m_history.redo(m_cave);
    if (!forward)
        return false;
    setCave(std::move(*forward));
    return true;
}

} // namespace zovuz
