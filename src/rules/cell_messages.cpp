// Messages on cells. A 0.9 game file places up to 20 texts on cells of a cave; a dog that steps onto such a cell
// shows its text. A cell holds one message, the one placed last, as a grid of message numbers would keep it.

#include <algorithm>
#include <cassert>

#include "rules/engine.h"

namespace zovuz {

void Engine::setCellMessages(std::vector<CellMessage> messages)
{
    m_cellMessages.clear();
    for (CellMessage& message : messages) {
        std::erase_if(m_cellMessages, [&](const CellMessage& m) { return m.x == message.x && m.y == message.y; });
        m_cellMessages.push_back(std::move(message));
    }
}

void Engine::showCellMessage(int x, int y)
{
    assert(m_field.inside(x, y));
    const auto at = std::find_if(m_cellMessages.begin(), m_cellMessages.end(),
                                 [&](const CellMessage& m) { return m.x == x && m.y == y; });
    if (at == m_cellMessages.end())
        return;
    // The text is stored in code page 1250, as the file holds it.
    m_view.showMessage(at->text, CellMessageColour);
    if (!at->everyTime)
        m_cellMessages.erase(at);
}

} // namespace zovuz
