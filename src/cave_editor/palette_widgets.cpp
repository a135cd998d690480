/*
 * Draws one palette entry as a fixed 30-pixel square: black behind its picture, with a sunken
 * one-pixel frame. Each mouse press on it is reported with the entry number and the button
 * pressed. A separate small filled triangle marks a chosen entry and lets presses pass through to
 * the widgets beneath it.
 */
#include "cave_editor/palette_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zovuz {

PaletteImage::PaletteImage(int entry, QWidget* parent) : QWidget(parent), m_entry(entry)
{
    setObjectName(QStringLiteral("imgS%1").arg(entry));
    setFixedSize(Side, Side);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::PointingHandCursor);
}

void PaletteImage::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PaletteImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Side - 2 leaves the outer ring of pixels for the frame lines drawn next, so a 30-pixel
    // square shows the picture scaled into 28 by 28.
    painter.drawPixmap(QRect(1, 1, Side - 2, Side - 2), m_picture);
    // A thin sunken frame, darker above and left.
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(0, 0, Side - 1, 0);
    painter.drawLine(0, 0, 0, Side - 1);
    painter.setPen(QColor(224, 224, 224));
    painter.drawLine(1, Side - 1, Side - 1, Side - 1);
    painter.drawLine(Side - 1, 1, Side - 1, Side - 1);
}

void PaletteImage::mousePressEvent(QMouseEvent* event)
{
    emit pressed(m_entry, event->button());
}

ChoiceMarker::ChoiceMarker(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour)
{
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChoiceMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(Width / 2.0, 0.5);
    triangle.lineTo(Width - 0.5, Height - 0.5);
    triangle.lineTo(0.5, Height - 0.5);
    triangle.closeSubpath();
    painter.fillPath(triangle, m_colour);
    painter.setPen(QPen(m_colour.darker(160), 1));
    painter.drawPath(triangle);
}

} // namespace zovuz
