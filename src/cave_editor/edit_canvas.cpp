/*
 * A Qt widget that draws the model's cave and reports mouse input as cell coordinates and painting
 * button states through signals. It holds const references to the model and the pictures, so it
 * never edits the cave itself; the receiver of pressed, moved and released calls the model. It
 * also draws an outline on the hovered cell and on marked cells, and turns wheel motion into
 * half-cell scroll steps. After the cave's size changes, fitToCave must run so the widget matches
 * it.
 */
#include "cave_editor/edit_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "cave_editor/cave_edit_model.h"
#include "cave_editor/editor_pictures.h"

namespace zovuz {

int paintingButtons(Qt::MouseButtons buttons)
{
    return buttonState(buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton),
                       buttons.testFlag(Qt::MiddleButton));
}

EditCanvas::EditCanvas(const CaveEditModel& model, const EditorPictures& pictures, QWidget* parent)
    : QWidget(parent), m_model(model), m_pictures(pictures)
{
    setObjectName(QStringLiteral("EditKom"));
    // Safe to skip Qt's background clear because paintEvent fills the whole dirty area black
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The right button paints; it never asks for a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::ClickFocus);
    // Moves without a button must arrive for the hover outline; the model ignores moves with no
    // button.
    setMouseTracking(true);
    fitToCave();
}

void EditCanvas::fitToCave()
{
    // The negative guard keeps setFixedSize from getting a negative size.
    setFixedSize(CellPixels * std::max(m_model.width(), 0), CellPixels * std::max(m_model.height(), 0));
    update();
}

void EditCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::black);
    const int tileSet = m_model.cave().TileSet;
    // Only the cells overlapping the dirty rectangle are drawn; the upper ends are clamped to the
    // cave's last column and row.
    const int x0 = std::max(0, area.left() / CellPixels);
    const int y0 = std::max(0, area.top() / CellPixels);
    const int x1 = std::min(m_model.width() - 1, area.right() / CellPixels);
    const int y1 = std::min(m_model.height() - 1, area.bottom() / CellPixels);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            painter.drawImage(QRect(x * CellPixels, y * CellPixels, CellPixels, CellPixels),
                              m_pictures.cell(m_model.cell(x, y), tileSet));
    if (!m_marked.empty()) {
        painter.setPen(QPen(markColour(), 3));
        painter.setBrush(Qt::NoBrush);
        for (const QPoint cell : m_marked)
            if (cellRect(cell).intersects(area))
                painter.drawRect(cellRect(cell).adjusted(2, 2, -2, -2));
    }
    // A hovered x of -1 means no cell is hovered.
    if (m_hovered.x() >= 0 && cellRect(m_hovered).intersects(area)) {
        painter.setPen(QColor(255, 255, 255, 150));
        painter.drawRect(cellRect(m_hovered).adjusted(0, 0, -1, -1));
    }
}

void EditCanvas::markCells(std::vector<QPoint> cells)
{
    if (cells == m_marked)
        return;
    m_marked = std::move(cells);
    update();
}

QPoint cellAt(QPoint pixel)
{
    // Rounds down, also below zero: pixel -1 lies in cell -1, outside the cave.
    const auto cellOf = [](int p) { return p >= 0 ? p / CellPixels : -((CellPixels - 1 - p) / CellPixels); };
    return QPoint(cellOf(pixel.x()), cellOf(pixel.y()));
}

QRect EditCanvas::cellRect(QPoint cell) const
{
    return QRect(cell * CellPixels, QSize(CellPixels, CellPixels));
}

void EditCanvas::hover(QPoint pixel)
{
    QPoint cell(-1, -1);
    // A pixel outside the widget, e.g. during a drag beyond it, hovers nothing, though pressed and
    // moved still report its cell.
    if (rect().contains(pixel))
        cell = cellAt(pixel);
    if (cell == m_hovered)
        return;
    // Only the old and the new cell are repainted.
    if (m_hovered.x() >= 0)
        update(cellRect(m_hovered));
    m_hovered = cell;
    if (m_hovered.x() >= 0)
        update(cellRect(m_hovered));
}

void EditCanvas::leaveEvent(QEvent* event)
{
    hover(QPoint(-1, -1));
    QWidget::leaveEvent(event);
}

void EditCanvas::mousePressEvent(QMouseEvent* event)
{
    hover(event->position().toPoint());
    // event->buttons() holds every button down after the press, so a second press while one is
    // held reports both together.
    emit pressed(cellAt(event->position().toPoint()), paintingButtons(event->buttons()));
}

void EditCanvas::mouseMoveEvent(QMouseEvent* event)
{
    hover(event->position().toPoint());
    emit moved(cellAt(event->position().toPoint()), paintingButtons(event->buttons()));
}

void EditCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // A stroke ends when the last button is let go; while one is still held the drag goes on with it.
    if (event->buttons() == Qt::NoButton)
        emit released();
}

void EditCanvas::wheelEvent(QWheelEvent* event)
{
    // With Shift, or with no vertical motion, the horizontal delta is used when it is nonzero.
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier) || event->angleDelta().y() == 0;
    m_wheelRest += sideways && event->angleDelta().x() != 0 ? event->angleDelta().x() : event->angleDelta().y();
    // One notch (120 eighths of a degree) scrolls one half cell.
    const int steps = m_wheelRest / 120;
    // The remainder is kept, so small deltas add up: three events of 40 make one step, and 250
    // gives two steps with 10 left.
    m_wheelRest -= steps * 120;
    if (steps != 0)
        emit wheelSteps(-steps, sideways ? Qt::Horizontal : Qt::Vertical);
    event->accept();
}

} // namespace zovuz
