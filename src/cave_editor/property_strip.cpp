/*
 * Builds the row of dark framed panels that hold the property boxes, their captions and their
 * icons; each box is a frameless line edit tied to the shared model. Each box has a TypingLimit
 * that caps how long its text may get: show raises the cap to whatever the model hands back, and
 * limitTyping lowers it as the user shortens the text. The strip filters each box's events.
 * Gaining the focus selects the digits, and losing it or pressing Enter commits: the typed text
 * goes to the model, and the model's rewritten value is shown. The constructor must create every
 * box before fitDigits, which measures their widths.
 */
#include "cave_editor/property_strip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <algorithm>

#include "cave_editor/editor_pictures.h"
#include "cave_editor/editor_texts.h"
#include "dialogs/qt_text.h"
#include "game/game_font.h"

namespace zovuz {

namespace {

const QColor PanelColour(64, 64, 64);

// A dark panel with a thin frame. Its children are placed from the inside of the frame.
class StripPanel final : public QWidget {
public:
    explicit StripPanel(QWidget* parent) : QWidget(parent) {}

    static constexpr int Frame = 1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), PanelColour);
        painter.setPen(QColor(32, 32, 32));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(QColor(200, 200, 200));
        painter.drawLine(1, height() - 1, width() - 1, height() - 1);
        painter.drawLine(width() - 1, 1, width() - 1, height() - 1);
    }
};

} // namespace

TypingLimit::TypingLimit(int typed, QObject* parent) : QValidator(parent), m_typed(typed), m_limit(typed) {}

void TypingLimit::allow(qsizetype length)
{
    // Never below the box's own length. With typed 3, a shown value of 5 characters allows 5;
    // shortening it to 4 allows 4, and shortening it to 2 still allows 3.
    m_limit = std::max<qsizetype>(m_typed, length);
}

QValidator::State TypingLimit::validate(QString& input, int&) const
{
    // Only Invalid or Acceptable: any text within the limit is taken as it stands, and a keystroke
    // that would go past it is refused.
    return input.size() > m_limit ? Invalid : Acceptable;
}

namespace {

QPoint inside(int x, int y)
{
    // Panel coordinates are measured from inside the one-pixel frame, so (0, 0) lands just past
    // the dark top and left lines.
    return QPoint(x + StripPanel::Frame, y + StripPanel::Frame);
}

QLabel* addLabel(std::string_view text, QWidget* panel, int x, int y)
{
    auto* label = new QLabel(fromUtf8(text), panel);
    label->setFont(gameFont(8.25));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->adjustSize();
    label->move(inside(x, y));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel* addIcon(QWidget* panel, const QRect& place)
{
    auto* icon = new QLabel(panel);
    icon->setPixmap(EditorPictures::diamondIcon(place.height()));
    icon->setGeometry(QRect(inside(place.x(), place.y()), place.size()));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

} // namespace

PropertyStrip::PropertyStrip(CaveEditModel& model, const Edition& edition, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("PropertyStrip"));

    QWidget* time = addPanel(QRect(4, 6, 69, 29));
    const QLabel* cas = addLabel(EditorText::Cas, time, 0, 0);
    addBox(PropertyBox::Cas, time, QRect(21, -2, 43, 29), Qt::white, cas);

    QWidget* needed = addPanel(QRect(76, 6, 118, 29));
    const QLabel* potreba = addLabel(EditorText::Potreba, needed, 0, 0);
    addBox(PropertyBox::Treba, needed, QRect(43, -2, 43, 29), Qt::white, potreba);
    addIcon(needed, QRect(86, 0, 25, 25));

    // Without the slime box the points panel takes its room, for the longer caption of some editions.
    const int slimeRoom = edition.caveLineHasSlime ? 0 : 25;
    // Width 192 with slime, 217 without. The box for points after the exit opens moves right by
    // the same 25 pixels, so it stays at the panel's right end.
    QWidget* points = addPanel(QRect(197, 6, 192 + slimeRoom, 29));
    QLabel* boduZa = addLabel(EditorText::BoduZa, points, 0, 0);
    // The icon sits one pixel right of the caption, as a square as tall as the caption, and the
    // first points box is kept clear of the icon rather than of the caption.
    const QLabel* icon = addIcon(points, QRect(boduZa->width() + 1, 0, boduZa->height(), boduZa->height()));
    addBox(PropertyBox::Bz1, points, QRect(56, -2, 30, 29), Qt::white, icon);
    auto* line = new QWidget(points);
    line->setGeometry(QRect(inside(89, 0), QSize(2, 26)));
    line->setStyleSheet(QStringLiteral("background: white;"));
    const QLabel* poOtevreni = addLabel(edition.pointsOpenCaption, points, 94, 0);
    addBox(PropertyBox::Bz1O, points, QRect(157 + slimeRoom, -2, 30, 29), Qt::white, poOtevreni);

    QWidget* slime = addPanel(QRect(395, 6, 22, 29));
    addBox(PropertyBox::SlPerm, slime, QRect(-1, -2, 17, 29), QColor(0xC0, 0xC0, 0xFF))
        ->setToolTip(QString::fromUtf8(EditorText::SlimeTip));
    // The slime panel and its box are built even when hidden, so every PropertyBox has a box and
    // the loops over AllPropertyBoxes need no exception.
    slime->setVisible(edition.caveLineHasSlime);
    QWidget* magicWall = addPanel(QRect(420, 6, 48, 29));
    addBox(PropertyBox::MW, magicWall, QRect(-1, -2, 43, 29), QColor(0xFF, 0xFF, 0xBF))
        ->setToolTip(QString::fromUtf8(EditorText::MagicWallTip));
    QWidget* amoeba = addPanel(QRect(471, 6, 48, 29));
    addBox(PropertyBox::Amb, amoeba, QRect(-1, -2, 43, 29), QColor(0x00, 0xFF, 0x00))
        ->setToolTip(QString::fromUtf8(EditorText::AmoebaTip));

    fitDigits();
}

QWidget* PropertyStrip::addPanel(const QRect& place)
{
    auto* panel = new StripPanel(this);
    panel->setGeometry(place);
    return panel;
}

QLineEdit* PropertyStrip::addBox(PropertyBox which, QWidget* panel, const QRect& place, const QColor& text,
                                  const QWidget* leftOf)
{
    // Indexed by the PropertyBox value, so this order follows the enum's.
    static constexpr const char* Names[] = {"txtCas", "txtTreba", "txtBz1", "txtBz1O", "txtMW", "txtAmb", "txtSlPerm"};
    auto* box = new QLineEdit(panel);
    box->setObjectName(QString::fromLatin1(Names[std::size_t(which)]));
    box->setFrame(false);
    box->setFont(gameFont(18));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator is parented to the box and goes with it; m_limits keeps a pointer so that show
    // and limitTyping can raise or lower its cap.
    m_limits[std::size_t(which)] = new TypingLimit(propertyBoxSpec(which).maxChars, box);
    box->setValidator(m_limits[std::size_t(which)]);
    box->setTextMargins(0, 0, 0, 0);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(64, 64, 64); color: %1; border: none;"
                                      " padding: 0px; selection-background-color: rgb(110, 110, 170);"
                                      " selection-color: white; }")
                           .arg(text.name()));
    QRect geometry(inside(place.x(), place.y()), place.size());
    // The digits never run over the caption before them, whatever the desktop's font makes of the widths.
    if (leftOf != nullptr && geometry.left() <= leftOf->geometry().right() + 1)
        geometry.setLeft(leftOf->geometry().right() + 2);
    box->setGeometry(geometry);
    box->installEventFilter(this);
    // textEdited fires for user edits and not for setText, so only typing lowers the cap.
    connect(box, &QLineEdit::textEdited, this, [this, which] { limitTyping(which); });
    m_boxes[std::size_t(which)] = box;
    return box;
}

void PropertyStrip::fitDigits()
{
    // Arial 18 bold where it fits (it does with Arial's digits); a smaller size where the desktop's substitute
    // font is wider, the same for all seven boxes.
    QFont font = gameFont(18);
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        for (PropertyBox which : AllPropertyBoxes) {
            // A string of zeros as long as the box's digit count stands for its widest value. With
            // 3 digits it is 000, and it must fit with 3 pixels to spare.
            const QString widest(propertyBoxSpec(which).digits, QLatin1Char('0'));
            if (metrics.horizontalAdvance(widest) + 3 > box(which)->width())
                return false;
        }
        return true;
    };
    // Shrinks one pixel at a time and never below 12, then gives every box the same size, even if
    // 12 still does not fit.
    while (font.pixelSize() > 12 && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    for (PropertyBox which : AllPropertyBoxes)
        box(which)->setFont(font);
}

void PropertyStrip::refresh()
{
    for (PropertyBox which : AllPropertyBoxes)
        show(which, QString::fromStdString(m_model.propertyText(which)));
}

void PropertyStrip::show(PropertyBox which, const QString& text)
{
    // Raise the cap first. Otherwise an edit to a shown value longer than the box's typing length
    // would be refused, even when it shortens the text.
    m_limits[std::size_t(which)]->allow(text.size());
    box(which)->setText(text);
}

void PropertyStrip::limitTyping(PropertyBox which)
{
    m_limits[std::size_t(which)]->allow(box(which)->text().size());
}

void PropertyStrip::commitFocused()
{
    for (PropertyBox which : AllPropertyBoxes)
        if (box(which)->hasFocus())
            commit(which);
}

void PropertyStrip::commit(PropertyBox which)
{
    QLineEdit* edit = box(which);
    // setText clears the modified flag, so a box that shows the model's value and has not been
    // typed in since commits nothing.
    if (!edit->isModified())
        return;
    const std::string shown = m_model.commitProperty(which, edit->text().toStdString());
    // The model's clamped and rewritten text replaces what was typed, and its length becomes the
    // new cap.
    show(which, QString::fromStdString(shown));
    emit committed();
}

void PropertyStrip::selectDigits(PropertyBox which)
{
    box(which)->setSelection(0, propertyBoxSpec(which).selectedOnFocus);
}

bool PropertyStrip::eventFilter(QObject* watched, QEvent* event)
{
    for (PropertyBox which : AllPropertyBoxes) {
        if (watched != box(which))
            continue;
        switch (event->type()) {
        case QEvent::FocusIn:
            // After the click that gave the focus has placed the cursor, so the selection stays.
            QTimer::singleShot(0, box(which), [this, which] { selectDigits(which); });
            break;
        case QEvent::FocusOut: commit(which); break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter commits, selects the digits again for the next value, and is consumed so it
            // goes no further.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commit(which);
                selectDigits(which);
                return true;
            }
            break;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zovuz
