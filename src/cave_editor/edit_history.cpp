/*
 * Keeps whole cave records on two stacks. `record` pushes the cave as it was before an edit and
 * empties redo. `undo` and `redo` each push the caller's current record onto the other stack and
 * return the top of their own.
 */
#include "cave_editor/edit_history.h"

#include <utility>

namespace zovuz {

void EditHistory::record(CaveRecord before)
{
    m_undo.push_back(std::move(before));
    if (m_undo.size() > MaxSteps)
        m_undo.pop_front();
    m_redo.clear();
}

std::optional<CaveRecord> EditHistory::undo(CaveRecord current)
{
    if (m_undo.empty())
        return std::nullopt;
    CaveRecord back = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(std::move(current));
    return back;
}

std::optional<CaveRecord> EditHistory::redo(CaveRecord current)
{
    if (m_redo.empty())
        return std::nullopt;
    CaveRecord forward = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(std::move(current));
    return forward;
}

void EditHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}

} // namespace zovuz
