/*
 * Renders a named SVG resource onto a transparent pixmap of the requested logical size, multiplied
 * by the device pixel ratio so the picture stays sharp on dense screens.
 */
#include "start/start_pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zovuz {

QPixmap startPicture(const QString& name, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(QStringLiteral(":/start/%1.svg").arg(name));
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace zovuz
