/*
 * Builds the properties dialog by hand at fixed pixel places and moves the cave's name,
 * description, size and tile set between its widgets and the model. `showModal` fills the widgets
 * through `load`, centres the dialog and runs it. While it is open, the width and height boxes
 * recompute the amoeba limit line through `tc`, the tile-set scroll bar redraws the earth preview,
 * and the description is held to one line of at most MaxTextLength characters. Every way of
 * leaving passes through `done`, which hands `fields()` either to `VlOK_Click` or to
 * `keepFormality`.
 */
#include "cave_editor/frm_formality.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include "cave/cave_record.h"
#include "cave_editor/editor_pictures.h"
#include "cave_editor/editor_texts.h"
#include "dialogs/qt_text.h"
#include "game/game_font.h"

namespace zovuz {

namespace {

// The preview's side in pixels; PictureFrame is the inset border around it, so the frame widget is
// 54 wide and 70 high with the 16-pixel scroll bar below the picture.
constexpr int PreviewSide = 50;
constexpr int PictureFrame = 2;

// White text on a transparent background, sized to its text before it is placed, so a caller can
// read its width to right-align it.
QLabel* addLabel(const char* text, QWidget* parent, int x, int y)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->adjustSize();
    label->move(x, y);
    return label;
}

QLineEdit* addSizeBox(const char* name, QWidget* parent, const QRect& place)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(gameFont(9.75));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaxLength(2);
    box->setGeometry(place);
    return box;
}

} // namespace

frmFormality::frmFormality(CaveEditModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_model(model)
{
    setObjectName(QStringLiteral("frmFormality"));
    setWindowTitle(QString::fromUtf8(EditorText::MenuProperties));
    setFont(gameFont(8.25));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(colours);
    buildWidgets();
    setFixedSize(315, 217);
}

void frmFormality::buildWidgets()
{
    addLabel(EditorText::Nazev, this, 138, 9);
    m_text3 = new QLineEdit(this);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setFont(gameFont(14.25));
    m_text3->setAlignment(Qt::AlignCenter);
    // A cave line holds no longer name.
    m_text3->setMaxLength(MaxTextLength);
    m_text3->setGeometry(29, 25, 256, 30);

    addLabel(EditorText::Popis, this, 110, 65);
    m_text4 = new QTextEdit(this);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setAcceptRichText(false);
    m_text4->setFont(gameFont(9));
    m_text4->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_text4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next widget instead of being typed into the one-line description.
    m_text4->setTabChangesFocus(true);
    m_text4->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    m_text4->setGeometry(9, 81, 236, 52);
    // Enter is caught in eventFilter before the box can break the line.
    m_text4->installEventFilter(this);
    connect(m_text4, &QTextEdit::textChanged, this, &frmFormality::limitDescription);

    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(252, 63, PreviewSide + 2 * PictureFrame, PreviewSide + 16 + 2 * PictureFrame);
    m_picture1->setStyleSheet(QStringLiteral("#Picture1 { background: black; border: 2px inset rgb(128, 128, 128); }"));
    m_picture1->setAttribute(Qt::WA_StyledBackground);
    m_preview = new QLabel(m_picture1);
    m_preview->setGeometry(PictureFrame, PictureFrame, PreviewSide, PreviewSide);
    m_hScroll1 = new QScrollBar(Qt::Horizontal, m_picture1);
    m_hScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll1->setRange(0, EditorTileSetCount - 1);
    m_hScroll1->setPageStep(1);
    m_hScroll1->setGeometry(PictureFrame, PictureFrame + PreviewSide, PreviewSide, 16);
    connect(m_hScroll1, &QScrollBar::valueChanged, this, &frmFormality::showPreview);

    QLabel* widthLabel = addLabel(EditorText::Sirka, this, 0, 145);
    // The label is built first to learn its width, then moved so its right edge sits at x = 109,
    // five pixels left of the width box at 114.
    widthLabel->move(76 + 33 - widthLabel->width(), 145); // right-aligned up to the box
    m_text1 = addSizeBox("Text1", this, QRect(114, 141, 25, 24));
    addLabel(EditorText::Vyska, this, 170, 145);
    m_text2 = addSizeBox("Text2", this, QRect(214, 141, 25, 24));
    // textChanged also fires when `load` sets the text, so the limit line follows both typing and
    // loading.
    connect(m_text1, &QLineEdit::textChanged, this, &frmFormality::tc);
    connect(m_text2, &QLineEdit::textChanged, this, &frmFormality::tc);

    m_label3 = new QLabel(this);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setStyleSheet(QStringLiteral("color: rgb(192, 255, 192); background: transparent;"));
    m_label3->setAlignment(Qt::AlignCenter);
    m_label3->setGeometry(0, 166, 315, 16);

    m_command2 = new QPushButton(QString::fromUtf8(EditorText::Storno), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setGeometry(58, 185, 97, 22);
    // Storno never becomes the default button when focused, so Enter in the boxes still means OK.
    m_command2->setAutoDefault(false);
    connect(m_command2, &QPushButton::clicked, this, &QDialog::reject);
    m_command1 = new QPushButton(QString::fromUtf8(EditorText::Ok), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(160, 185, 97, 22);
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmFormality::showModal()
{
    load();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // All of the name is selected, so typing replaces it.
    m_text3->setFocus();
    m_text3->selectAll();
    // By the time exec returns, `done` has already handed the fields to the model.
    return exec() == QDialog::Accepted;
}

void frmFormality::load()
{
    const FormalityFields& f = m_model.formality();
    m_text3->setText(fromCp1250(f.name));
    m_text4->setPlainText(fromCp1250(f.descr));
    m_text1->setText(QString::fromStdString(f.width));
    m_text2->setText(QString::fromStdString(f.height));
    m_hScroll1->setValue(f.tileSet);
    // Called directly because valueChanged does not fire when setValue leaves the bar's value as
    // it was, for example tile set 0 on a new dialog.
    showPreview(m_hScroll1->value());
    tc();
}

FormalityFields frmFormality::fields() const
{
    FormalityFields f;
    f.name = toCp1250(m_text3->text());
    f.descr = toCp1250(m_text4->toPlainText());
    f.width = m_text1->text().toStdString();
    f.height = m_text2->text().toStdString();
    f.tileSet = m_hScroll1->value();
    return f;
}

void frmFormality::tc()
{
    m_label3->setText(QString::fromStdString(
        CaveEditModel::amoebaLimitLine(m_text1->text().toStdString(), m_text2->text().toStdString())));
}

void frmFormality::showPreview(int tileSet)
{
    m_preview->setPixmap(EditorPictures::tileSetPreview(tileSet, PreviewSide));
}

void frmFormality::limitDescription()
{
    // One line of at most as many characters as a cave line holds; a pasted line break becomes a blank.
    const QString text = m_text4->toPlainText();
    // Both kinds of line break become blanks before the length cut, so a pasted "ab\ncd" becomes
    // "ab cd".
    QString fitted = text;
    fitted.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    fitted.truncate(MaxTextLength);
    if (fitted == text)
        return;
    // Blocked so that setPlainText does not run this method again.
    const QSignalBlocker blocker(m_text4);
    m_text4->setPlainText(fitted);
    // setPlainText leaves the cursor at the start; moving it to the end lets typing go on there.
    m_text4->moveCursor(QTextCursor::End);
}

void frmFormality::done(int result)
{
    // Whatever way the dialog is left, what it holds is the model's business: OK applies it, everything else
    // keeps it for the next opening.
    if (result == QDialog::Accepted)
        m_model.VlOK_Click(fields());
    else
        m_model.keepFormality(fields());
    // The model has the fields before the base class hides the dialog and ends exec with the
    // result.
    QDialog::done(result);
}

bool frmFormality::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the description is OK, as in the other boxes: a description is one line.
    if (watched == m_text4 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zovuz
