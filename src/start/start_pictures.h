#pragma once

// The start window's pictures, drawn for it as SVG and carried inside the program (":/start/<name>.svg"), rendered
// at the size a label shows them and the screen's pixel ratio.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace zovuz {

// "banner", "scene", "deco_bone", "deco_diamond", "deco_paw", or the older editions' "start_background"; a null
// pixmap when the picture is missing.
QPixmap startPicture(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

} // namespace zovuz
