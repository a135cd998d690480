/*
 * Paints a solid blue antialiased ellipse that fills the widget, and lets mouse clicks pass
 * through it.
 */
#include "start/blue_oval.h"

#include <QPainter>

namespace zovuz {

BlueOval::BlueOval(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void BlueOval::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    // Inset by half a pixel so the antialiased edge stays inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace zovuz
