#pragma once

// The strip of seven property boxes along the top of the editor: time, diamonds needed, points for a diamond
// before and after the exit opens, slime permeability, magic-wall time and amoeba time. A box selects its digits
// when it gets the focus, so that typing replaces them, and applies its value to the cave when it loses the
// focus (or on Enter) when it was typed in: the model reads, clamps and rewrites it. A box shows a stored value
// longer than it takes when typing whole, and leaves it as it is until the user types in it. An edition whose caves have no slime has no slime
// box, and names the box of points after the exit opens in its own words.

#include <QValidator>
#include <QWidget>

#include <array>

#include "cave_editor/cave_edit_model.h"

class QLineEdit;

namespace zovuz {

// A box's length when typing. A longer value the box was given is allowed whole; typing may shorten it, then the
// allowance shrinks with it (allow) down to the box's own length.
class TypingLimit final : public QValidator {
public:
    TypingLimit(int typed, QObject* parent);
    void allow(qsizetype length);
    State validate(QString& input, int& position) const override;

private:
    qsizetype m_typed;
    qsizetype m_limit;
};

class PropertyStrip final : public QWidget {
    Q_OBJECT

public:
    // Lies over the whole top of the editor's client area; the panels stand at their places in it.
    PropertyStrip(CaveEditModel& model, const Edition& edition, QWidget* parent);

    QLineEdit* box(PropertyBox which) const { return m_boxes[std::size_t(which)]; }
    // Every box shows the cave's value again.
    void refresh();
    // The box that has the focus applies what it holds now (before a test play or handing the cave back).
    void commitFocused();

signals:
    // A box applied its value (the cave may have changed).
    void committed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* addPanel(const QRect& place);
    // A box at its place in the panel, starting right of `leftOf` (a caption) where that lies in its way.
    QLineEdit* addBox(PropertyBox which, QWidget* panel, const QRect& place, const QColor& text,
                      const QWidget* leftOf = nullptr);
    void fitDigits();
    // Applies what the user typed; a box not typed in keeps the cave's value as it stands.
    void commit(PropertyBox which);
    void selectDigits(PropertyBox which);
    // The box shows `text` whole, however long the stored value is.
    void show(PropertyBox which, const QString& text);
    // After typing: the text may shrink towards the box's length, never grow again.
    void limitTyping(PropertyBox which);

    CaveEditModel& m_model;
    std::array<QLineEdit*, AllPropertyBoxes.size()> m_boxes{};
    std::array<TypingLimit*, AllPropertyBoxes.size()> m_limits{};
};

} // namespace zovuz
