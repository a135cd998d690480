#pragma once

// The canvas EditKom: the whole cave at 26 pixels a cell, lying inside the viewport Ram, which shows 19 x 11 cells
// of it. It draws every exposed cell from the model's letters (a cell's picture follows from its letter and the
// tile set), so it holds no picture of its own and never goes stale; scrolling only moves it.
//
// Mouse presses and moves on it are reported as the cell under the pointer, with the button state the painting
// rules use (1 left, 2 right, 3 both, 4 middle); the model knows nothing of pixels. While a button is held the
// canvas keeps the mouse and reports cells also outside the cave; the model ignores those. The canvas takes the keyboard focus when pressed, so that a property box
// being typed in applies its value.

#include <QWidget>

#include <vector>

namespace zovuz {

// The canvas's pixels per cell, in every direction.
constexpr int CellPixels = 26;

// The cell a pixel of the canvas lies in; a pixel left of or above the canvas lies in a cell before the first.
QPoint cellAt(QPoint pixel);

class CaveEditModel;
class EditorPictures;

class EditCanvas final : public QWidget {
    Q_OBJECT

public:
    EditCanvas(const CaveEditModel& model, const EditorPictures& pictures, QWidget* parent);

    // Takes the cave's size: 26 * Width x 26 * Height pixels.
    void fitToCave();

    // Cells framed in red over their pictures: those a proof that the cave cannot be won names.
    void markCells(std::vector<QPoint> cells);
    const std::vector<QPoint>& markedCells() const { return m_marked; }
    // The colour of the marks.
    static QColor markColour() { return QColor(255, 40, 40); }

signals:
    void pressed(QPoint cell, int buttons);
    void moved(QPoint cell, int buttons);
    void released();
    // The wheel turned over the canvas: steps of the vertical scroll bar, or of the horizontal one with Shift.
    void wheelSteps(int steps, Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The cell under the pointer gets a faint outline, so that a designer sees where a press lands.
    void hover(QPoint pixel);
    QRect cellRect(QPoint cell) const;

    const CaveEditModel& m_model;
    const EditorPictures& m_pictures;
    int m_wheelRest = 0; // eighths of a degree not yet turned into steps
    QPoint m_hovered{-1, -1};
    std::vector<QPoint> m_marked;
};

// The button state of the painting rules from Qt's buttons.
int paintingButtons(Qt::MouseButtons buttons);

} // namespace zovuz
