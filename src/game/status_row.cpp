/*
 * Lays out four dark boxes side by side, each with white 8-point captions and right-aligned
 * numbers in a pixel-sized font; the diamonds and value boxes also get diamond icons. The
 * constructor keeps the five number labels. showCounter then picks a label and a digit count for
 * each counter and writes formatCounter's text into that label.
 */
#include "game/status_row.h"

#include <QHBoxLayout>
#include <QLabel>

#include "game/game_font.h"
#include "game/hra_texts.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"

namespace zovuz {

namespace {

const QColor BoxColour(64, 64, 64);

void paintWhite(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

// Every box gets a QHBoxLayout here. The helpers below fill it through layout(), and the
// constructor relies on it when it casts the layout back to QHBoxLayout.
QWidget* box(QWidget* parent)
{
    auto* frame = new QWidget(parent);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, BoxColour);
    frame->setPalette(palette);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(4);
    return frame;
}

QLabel* caption(const char* text, QWidget* box)
{
    auto* label = new QLabel(QString::fromUtf8(text), box);
    label->setFont(gameFont(8));
    paintWhite(label);
    box->layout()->addWidget(label);
    return label;
}

QLabel* number(const char* name, const QString& text, int pixels, QWidget* box)
{
    auto* label = new QLabel(text, box);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = gameFont(18);
    // The pixel size replaces the 18-point size, so the numbers' height follows numberPixels
    // whatever the screen's dots per inch.
    font.setPixelSize(pixels);
    label->setFont(font);
    paintWhite(label);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->layout()->addWidget(label);
    return label;
}

void icon(int size, QWidget* box)
{
    auto* label = new QLabel(box);
    label->setPixmap(QPixmap::fromImage(SpriteCache::render(diamondIconElement(), QSize(size, size))));
    label->setFixedSize(size, size);
    box->layout()->addWidget(label);
}

} // namespace

StatusRow::StatusRow(int numberPixels, int pointsDigits, QWidget* parent)
    : QWidget(parent), m_pointsDigits(pointsDigits)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    QWidget* time = box(this);
    caption(HraText::TimeCaption, time);
    m_lblCas = number("lblCas", QStringLiteral("000"), numberPixels, time);

    QWidget* diamonds = box(this);
    caption(HraText::CollectedCaption, diamonds);
    m_lblSebr = number("lblSebr", QStringLiteral("000"), numberPixels, diamonds);
    icon(25, diamonds);
    static_cast<QHBoxLayout*>(diamonds->layout())->addSpacing(8);
    caption(HraText::NeededCaption, diamonds);
    m_lblTreba = number("lblTreba", QStringLiteral("000"), numberPixels, diamonds);
    icon(25, diamonds);

    QWidget* value = box(this);
    QLabel* valueCaption = caption(HraText::ValueCaption, value);
    // The value box's icon is as tall as its caption's size hint, not the fixed 25 pixels used in
    // the diamonds box.
    icon(valueCaption->sizeHint().height(), value);
    m_lblBz1 = number("lblBz1", QStringLiteral("00"), numberPixels, value);

    QWidget* points = box(this);
    caption(HraText::PointsCaption, points);
    m_lblBody = number("lblBody", formatCounter(0, pointsDigits), numberPixels, points);

    // Stretch factors 3, 7, 3 and 4 share any spare width in that ratio. The diamonds box, with
    // two numbers and two icons, gets 7 of every 17 spare pixels.
    row->addWidget(time, 3);
    row->addWidget(diamonds, 7);
    row->addWidget(value, 3);
    row->addWidget(points, 4);
}

QLabel* StatusRow::label(Counter counter) const
{
    switch (counter) {
    case Counter::Time: return m_lblCas;
    case Counter::DiamondsCollected: return m_lblSebr;
    case Counter::DiamondsNeeded: return m_lblTreba;
    case Counter::DiamondValue: return m_lblBz1;
    case Counter::Points: return m_lblBody;
    }
    // A value outside the enum falls back to the points label instead of returning null.
    return m_lblBody;
}

void StatusRow::showCounter(Counter counter, long long value)
{
    // The digit counts match the starting texts: 3 for time and both diamond counts, 2 for the
    // diamond value, and pointsDigits for points. For example, showCounter(Counter::DiamondValue,
    // 5) calls formatCounter(5, 2).
    const int digits = counter == Counter::Points ? m_pointsDigits : (counter == Counter::DiamondValue ? 2 : 3);
    label(counter)->setText(formatCounter(value, digits));
}

} // namespace zovuz
