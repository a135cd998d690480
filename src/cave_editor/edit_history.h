#pragma once
// Undo and redo for the cave editor. A step keeps the whole record as it was
// before the step (about 4 KB), which makes every kind of edit undoable the
// same way: a painting stroke, a bulk replacement, a property change.

#include "cave/cave_record.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace zovuz {

class EditHistory {
public:
    // The oldest steps are dropped beyond this many.
    static constexpr std::size_t MaxSteps = 1000;

    // A step has been made; `before` is the cave as it was. Clears what could be redone.
    void record(CaveRecord before);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // The cave to go back to, with `current` kept for redo; nullopt when there is nothing to undo.
    std::optional<CaveRecord> undo(CaveRecord current);
    // The cave to go forward to, with `current` kept for undo; nullopt when there is nothing to redo.
    std::optional<CaveRecord> redo(CaveRecord current);

    void clear();

private:
    std::deque<CaveRecord> m_undo;
    std::vector<CaveRecord> m_redo;
};

} // namespace zovuz
