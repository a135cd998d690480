/*
 * Builds the fixed 266 by 145 start panel from absolutely placed children: three white centred
 * labels, two push buttons, and a checkable record box laid over the Start button. The panel
 * filters Start's mouse events so the record box shifts with the button's pressed look. It paints
 * a two-line frame over either the grey window fill or, in the picture look, an SVG picture
 * rendered once at construction. Callers reach the children through the accessors to fill in texts
 * and connect clicks.
 */
#include "game/start_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>

#include "game/game_font.h"
#include "game/hra_texts.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"

namespace zovuz {

namespace {

QLabel* centredLabel(const char* name, const QFont& font, const QRect& at, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    // The cave's name and description come from its file: shown as they stand, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(at);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

// The picture behind the panel, drawn for it as SVG and carried inside the program.
QPixmap panelPicture(QSize size, qreal ratio)
{
    QSvgRenderer renderer(QStringLiteral(":/editions/start_panel.svg"));
    // A missing or broken resource leaves the pixmap null, and paintEvent then shows only the grey
    // fill.
    if (!renderer.isValid())
        return {};
    // The pixmap is made in device pixels and tagged with the ratio. At ratio 2 a 266 by 145 panel
    // gets a 532 by 290 pixmap that still draws at 266 by 145 and stays sharp.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

StartPanel::StartPanel(QWidget* parent, bool pictureLook) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture5"));
    setFixedSize(266, 145);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(palette);

    m_lblName = centredLabel("lblName", gameFont(14.25, true), QRect(6, 5, 254, 26), this);
    m_lblDescr = centredLabel("lblDescr", gameFont(9), QRect(6, 31, 254, 30), this);
    m_lblDescr->setWordWrap(true);
    m_lblNumb = centredLabel("lblNumb", gameFont(27.75), QRect(6, 58, 254, 42), this);

    m_command2 = new QPushButton(QString::fromUtf8(HraText::Konec), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setFont(gameFont(12));
    m_command2->setGeometry(8, 104, 96, 34);

    m_command1 = new QPushButton(QString::fromUtf8(pictureLook ? HraText::StartSpaced : HraText::Start), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    // The spaced caption needs a smaller size to fit the same button.
    m_command1->setFont(gameFont(pictureLook ? 14 : 18));
    m_command1->setGeometry(138, 101, 121, 39);
    m_command1->installEventFilter(this);

    m_chkRec = new QToolButton(this);
    m_chkRec->setObjectName(QStringLiteral("chkRec"));
    m_chkRec->setCheckable(true);
    m_chkRec->setFocusPolicy(Qt::NoFocus);
    m_chkRec->setToolTip(QString::fromUtf8(HraText::RecordTip));
    m_chkRec->setIcon(QPixmap::fromImage(SpriteCache::render(recordBoxElement(), QSize(22, 22))));
    m_chkRec->setIconSize(QSize(22, 22));
    // At 146,106 the 30 by 27 box spans x 146..175 and y 106..132. That lies inside Start's
    // 138..258 by 101..139, so the box covers the button's left part.
    m_chkRec->setGeometry(QRect(RecordBoxAt, QSize(30, 27)));
    // Kept above its siblings, so clicks on the box reach the box and not the Start button beneath
    // it.
    m_chkRec->raise();

    if (pictureLook)
        m_background = panelPicture(size(), devicePixelRatioF());
}

void StartPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
    painter.setPen(Qt::white);
    // Adjusting by -1 puts the white line on the last pixel column and row, 265 and 144, rather
    // than one past the widget. The grey line runs two pixels inside it.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

bool StartPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_command1) {
        // The record box lies on the Start button and follows its pressed look.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_chkRec->move(RecordBoxPressedAt);
            break;
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // While the left button is held, the box follows whether the cursor is over Start.
            // This matches the button, which looks released when dragged off and pressed again
            // when moved back.
            if (mouse->buttons().testFlag(Qt::LeftButton))
                m_chkRec->move(m_command1->rect().contains(mouse->position().toPoint()) ? RecordBoxPressedAt
                                                                                        : RecordBoxAt);
            break;
        }
        case QEvent::MouseButtonRelease:
            m_chkRec->move(RecordBoxAt);
            break;
        default:
            break;
        }
    }
    // The filter only moves the box and never consumes the event, so Start still receives every
    // press, move and release.
    return QWidget::eventFilter(watched, event);
}

} // namespace zovuz
