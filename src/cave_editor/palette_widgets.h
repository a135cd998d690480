#pragma once

// The pieces of the palette row under the canvas: a shown entry (imgS) with its picture in a thin frame, and the
// small triangles (Shape1) under the entries that the left and the right button have chosen.

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace zovuz {

class PaletteImage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int Side = 30;

    PaletteImage(int entry, QWidget* parent);

    int entry() const { return m_entry; }
    // The picture is drawn inside the frame, one pixel in from each side.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

signals:
    void pressed(int entry, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_entry;
    QPixmap m_picture;
};

// An upward-pointing triangle of 12 x 9 pixels.
class ChoiceMarker final : public QWidget {
public:
    static constexpr int Width = 12, Height = 9;

    ChoiceMarker(const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

} // namespace zovuz
