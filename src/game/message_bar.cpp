/*
 * Builds the dark message strip: a centred plain-text label and two 15-pixel marks that share one
 * spot at the right end, each hidden until a caller shows it through recordMark() or replayMark();
 * resizeEvent keeps the label clear of that spot.
 */
#include "game/message_bar.h"

#include <QLabel>

#include "game/game_font.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"

namespace zovuz {

namespace {

constexpr int MarkSize = 15;
constexpr int MarkGap = 2;

// Renders the theme element once at the mark's size; the label keeps that fixed size and starts
// hidden.
QLabel* mark(const char* name, const std::string& element, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(QPixmap::fromImage(SpriteCache::render(element, QSize(MarkSize, MarkSize))));
    label->setFixedSize(MarkSize, MarkSize);
    label->hide();
    return label;
}

} // namespace

MessageBar::MessageBar(QWidget* parent) : QWidget(parent)
{
    // Without autofill, the Window colour set below would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(24, 24, 24));
    setPalette(palette);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Message1"));
    m_message->setFont(gameFont(12.75));
    // Replayed comments and the messages of game files are shown as they stand, never as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    // Starts empty with white text, so the text colour is set before any message arrives.
    showMessage(QString(), Qt::white);

    m_recordMark = mark("Shape2", recordMarkElement(), this);
    m_replayMark = mark("Image2", replayMarkElement(), this);
}

void MessageBar::showMessage(const QString& text, const QColor& colour)
{
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_message->setPalette(palette);
    m_message->setText(text);
}

void MessageBar::resizeEvent(QResizeEvent*)
{
    // Example: a 400 by 20 bar puts both marks at x 383, y 2, and gives the label the 381 pixels
    // to the left of the gap.
    const int markLeft = width() - MarkGap - MarkSize;
    const int markTop = (height() - MarkSize) / 2;
    m_recordMark->move(markLeft, markTop);
    m_replayMark->move(markLeft, markTop);
    m_message->setGeometry(0, 0, markLeft - MarkGap, height());
}

} // namespace zovuz
