#pragma once

#include <QFont>

namespace zovuz {

// The window's text: Arial bold (or the closest sans-serif the desktop has) at a size in points at 96 dots per
// inch, given in pixels so that it looks the same whatever the screen reports.
inline QFont gameFont(double points, bool underline = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setUnderline(underline);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    return font;
}

} // namespace zovuz
