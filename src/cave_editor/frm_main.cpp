// The cave editor window: building it, the palette and the canvas events, scrolling, test play and leaving.

#include "cave_editor/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>

#include "cave_editor/edit_canvas.h"
#include "cave_editor/editor_texts.h"
#include "cave_editor/frm_formality.h"
#include "cave_editor/palette_widgets.h"
#include "cave_editor/property_strip.h"
#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"
#include "game/game_font.h"
#include "game/hra.h"
#include "verification/search_progress_dialog.h"
#include "verification/search_watch.h"

namespace zovuz {

namespace {

// The client area below the menu bar. The palette row and its markers end at 398; Zavřít stands below the two
// entries it would otherwise cover.
constexpr QSize ClientSize(524, 425);
constexpr QRect ZavritPlace(453, 400, 65, 21);
// Scrolling moves the canvas by half cells, so one scroll-bar step is 13 pixels.
constexpr int HalfCell = CellPixels / 2;
// Palette pictures stand at y 358, and the choice markers stand beneath them at 389.
constexpr int PaletteTop = 358;
constexpr int MarkerTop = 389;

// The left edges of the places of the palette row, from left to right.
constexpr std::array<int, 16> PaletteLefts = {4, 36, 68, 100, 132, 164, 196, 228, 260, 292, 326, 358, 390, 422, 454, 489};
// Where the button "Vlastnosti" stands in an edition without the menu bar: above Zavřít, right of the palette.
constexpr QRect VlastnostiPlace(453, 376, 65, 21);

// The viewport Ram: a sunken frame two pixels wide around a black inside of exactly 19 x 11 cells.
class RamFrame final : public QWidget {
public:
    // The frame's width on each side; the viewport's black inside widget is placed this far in.
    static constexpr int Border = 2;

    explicit RamFrame(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Ram")); }

protected:
    // Layered fills make the sunken edge. Dark grey lies under everything. White leaves a dark top
    // and left line, mid grey leaves a white bottom and right line, and black fills all but that
    // two-pixel ring.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(64, 64, 64));
        painter.fillRect(rect().adjusted(1, 1, 0, 0), Qt::white);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(128, 128, 128));
        painter.fillRect(rect().adjusted(Border, Border, -Border, -Border), Qt::black);
    }
};

void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
}

// The Test button's face: a small green "play" triangle.
QIcon testIcon()
{
    // A transparent 9 x 9 pixmap; the half-pixel coordinates put the triangle's corners on pixel
    // centres for antialiasing.
    QPixmap face(9, 9);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(1.5, 0.5);
    triangle.lineTo(8.5, 4.5);
    triangle.lineTo(1.5, 8.5);
    triangle.closeSubpath();
    painter.fillPath(triangle, QColor(0, 150, 0));
    return QIcon(face);
}

// Any answer other than Yes or No counts as Storno.
Answer answerOf(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Yes: return Answer::Ano;
    case MessageAnswer::No: return Answer::Ne;
    default: return Answer::Storno;
    }
}

} // namespace

frmMain::frmMain(const CaveEditorServices& services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dialogs(services.dialogs),
      m_edition(services.edition),
      m_hra(services.hra),
      m_handBack(services.handBack),
      m_verifier(services.verifier),
      m_model(services.edition, services.random),
      m_pictures(qApp->devicePixelRatio())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(EditorText::WindowTitle));
    setFont(gameFont(8.25));

    buildCentral();
    buildMenus();
    // Made once and kept. It shares the window's model, so what it keeps on Storno lasts from one
    // opening to the next.
    m_formality = new frmFormality(m_model, this);

    // Until the first OpenCave the canvas is empty.
    showCaveAnew();
    showPalette();
    // Markers move only here and after a choice changes; showCaveAnew leaves them where they are.
    showMarkers();

    // The menu bar's height is added only in editions with menus; the client area is 524 x 425
    // either way.
    setFixedSize(ClientSize.width(),
                 ClientSize.height() + (m_edition.caveEditorMenus ? menuBar()->sizeHint().height() : 0));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    connect(&m_hra, &Hra::HraRest, this, &frmMain::HraRest);
    connect(&m_hra, &Hra::testPlayEnded, this, [this] {
        // Ignored unless this window started the test play; the flag is cleared before the window
        // shows again.
        if (!m_testPlaying)
            return;
        m_testPlaying = false;
        show();
        activateWindow();
    });
}

frmMain::~frmMain()
{
    // A property box applies its value to the model when it loses the focus, and a window being destroyed takes the
    // focus from its widgets only after its members, the model among them, are gone: let the focus go first.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void frmMain::buildCentral()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Client"));
    setBackground(central, QColor(0xA0, 0xA0, 0xA0));
    central->setFixedSize(ClientSize);
    setCentralWidget(central);

    m_strip = new PropertyStrip(m_model, m_edition, central);
    m_strip->setGeometry(0, 0, ClientSize.width(), 37);
    // A value committed in the strip counts as an edit, as painting does: the undo actions and
    // noteEdit follow it.
    connect(m_strip, &PropertyStrip::committed, this, [this] {
        showUndoState();
        noteEdit();
    });

    buildViewport(central);
    buildPalette(central);

    m_command4 = new QPushButton(QString::fromUtf8(EditorText::Close), central);
    m_command4->setObjectName(QStringLiteral("Command4"));
    m_command4->setGeometry(ZavritPlace);
    connect(m_command4, &QPushButton::clicked, this, &frmMain::Zavrit);

    if (!m_edition.caveEditorMenus) {
        m_vlastnosti = new QPushButton(QString::fromUtf8(EditorText::PropertiesButton), central);
        m_vlastnosti->setObjectName(QStringLiteral("cmdVlastnosti"));
        m_vlastnosti->setGeometry(VlastnostiPlace);
        connect(m_vlastnosti, &QPushButton::clicked, this, &frmMain::showProperties);
    }
}

void frmMain::buildViewport(QWidget* central)
{
    m_ram = new RamFrame(central);
    // 498 x 290 holds the 494 x 286 inside (19 x 11 cells of 26 pixels) plus the two-pixel border
    // on every side.
    m_ram->setGeometry(4, 39, 498, 290);
    m_view = new QWidget(m_ram);
    m_view->setObjectName(QStringLiteral("RamInside"));
    m_view->setGeometry(RamFrame::Border, RamFrame::Border, 19 * CellPixels, 11 * CellPixels);
    setBackground(m_view, Qt::black);

    // The canvas is a child of the inside widget, which clips it; scrolling only moves the canvas
    // within it.
    m_canvas = new EditCanvas(m_model, m_pictures, m_view);
    connect(m_canvas, &EditCanvas::pressed, this, [this](QPoint cell, int buttons) {
        m_model.mouseDown(cell.x(), cell.y(), buttons);
        showPainting();
    });
    connect(m_canvas, &EditCanvas::moved, this, [this](QPoint cell, int buttons) {
        // Moves with no button held only hover and never reach the model.
        if (buttons == Buttons::None)
            return;
        m_model.mouseMove(cell.x(), cell.y(), buttons);
        showPainting();
    });
    connect(m_canvas, &EditCanvas::released, this, [this] {
        // The release ends the stroke in the model; then the undo actions are refreshed.
        m_model.mouseUp();
        showUndoState();
    });

    m_vScroll1 = new QScrollBar(Qt::Vertical, central);
    m_vScroll1->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll1->setGeometry(503, 38, 16, 292);
    m_hScroll1 = new QScrollBar(Qt::Horizontal, central);
    m_hScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll1->setGeometry(3, 330, 500, 16);
    for (QScrollBar* bar : {m_vScroll1, m_hScroll1}) {
        bar->setSingleStep(1);
        // One step scrolls half a cell and a page scrolls three half cells; fitScrollBars takes
        // the maximums from the model.
        bar->setPageStep(3);
        connect(bar, &QScrollBar::valueChanged, this, &frmMain::scrollCanvas);
    }
    connect(m_canvas, &EditCanvas::wheelSteps, this, [this](int steps, Qt::Orientation orientation) {
        QScrollBar* bar = orientation == Qt::Vertical ? m_vScroll1 : m_hScroll1;
        // A wheel step moves a whole page, three half cells, and setValue clamps it at the bar's
        // ends.
        bar->setValue(bar->value() + steps * bar->pageStep());
    });

    m_command3 = new QPushButton(central);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setGeometry(504, 331, 15, 15);
    m_command3->setToolTip(QString::fromUtf8(EditorText::TestTip));
    // An edition with its own caption shows that text on the Test button; without one, the button
    // gets the drawn green triangle.
    if (m_edition.testButtonCaption.empty()) {
        m_command3->setIcon(testIcon());
        m_command3->setIconSize(QSize(9, 9));
    } else {
        m_command3->setText(fromUtf8(m_edition.testButtonCaption));
    }
    m_command3->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    connect(m_command3, &QPushButton::clicked, this, &frmMain::Test);
}

void frmMain::buildPalette(QWidget* central)
{
    // Only shown entries get a picture. m_imgS stays indexed by entry number, so this loop sets no
    // slot for a hidden entry.
    for (int entry : m_model.shownEntries()) {
        auto* image = new PaletteImage(entry, central);
        image->move(paletteLeft(entry), PaletteTop);
        connect(image, &PaletteImage::pressed, this, &frmMain::choose);
        m_imgS[std::size_t(entry)] = image;
    }

    m_command6 = addColourButton("Command6", Entry::GrowingWall, QColor(0xE0, 0xE0, 0xE0), central);
    m_command1 = addColourButton("Command1", Entry::Firefly, QColor(0xFF, 0x80, 0x00), central);
    m_command5 = addColourButton("Command5", Entry::Butterfly, QColor(0xFF, 0xFF, 0x00), central);
    m_command2 = addColourButton("Command2", Entry::Dog, QColor(0x80, 0x80, 0xFF), central);
    // A colour button is there only where the edition knows every letter its menu offers.
    m_command6->setVisible(knowsAllLetters(m_edition, GrowingWallLetters));
    m_command1->setVisible(knowsAllLetters(m_edition, FireflyLetters));
    m_command5->setVisible(knowsAllLetters(m_edition, ButterflyLetters));
    m_command6->setToolTip(QString::fromUtf8(EditorText::WallMenu));
    m_command1->setToolTip(QString::fromUtf8(EditorText::CreatureMenu));
    m_command5->setToolTip(QString::fromUtf8(EditorText::CreatureMenu));
    m_command2->setToolTip(QString::fromUtf8(EditorText::DogMenu));

    // The amoeba counter lies over the amoeba entry; a press on it is a press on the entry.
    m_label1 = new QLabel(QStringLiteral("0"), central);
    m_label1->setObjectName(QStringLiteral("Label1"));
    // Lies across the top of the amoeba entry's 30-pixel place, at y 353.
    m_label1->setGeometry(paletteLeft(Entry::Amoeba), 353, 30, 14);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // No context menu appears, so a right press on the counter chooses the amoeba for the right
    // button.
    m_label1->setContextMenuPolicy(Qt::PreventContextMenu);
    m_label1->installEventFilter(this);

    m_shape1[0] = new ChoiceMarker(QColor(0, 0, 255), central);
    m_shape1[1] = new ChoiceMarker(QColor(255, 128, 0), central);
    m_shape1[0]->setObjectName(QStringLiteral("Shape1_0"));
    m_shape1[1]->setObjectName(QStringLiteral("Shape1_1"));
}

// Finds an entry's x from its position among the shown entries: the third shown entry stands at
// 68. An entry that is not shown gets -100, off the client area, which puts its button or markers
// out of sight.
int frmMain::paletteLeft(int entry) const
{
    const std::vector<int>& shown = m_model.shownEntries();
    const auto at = std::find(shown.begin(), shown.end(), entry);
    return at != shown.end() ? PaletteLefts[std::size_t(at - shown.begin())] : -100;
}

QPushButton* frmMain::addColourButton(const char* name, int entry, const QColor& colour, QWidget* central)
{
    auto* button = new QPushButton(central);
    button->setObjectName(QString::fromLatin1(name));
    // A 30 x 8 strip from y 352 to 360, over the top edge of the entry's picture at 358.
    button->setGeometry(paletteLeft(entry), 352, 30, 8);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2; padding: 0px; }"
                                         "QPushButton:hover { border-color: black; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(colour.name(), colour.darker(150).name()));
    return button;
}

PaletteImage* frmMain::paletteImage(int entry) const
{
    return isPaletteEntry(entry) ? m_imgS[std::size_t(entry)] : nullptr;
}

QPoint frmMain::markerPosition(int marker) const
{
    return m_shape1[std::size_t(marker)]->pos();
}

// --- the cave -------------------------------------------------------------------------------------------------

void frmMain::OpenCave(const std::string& caveLine)
{
    m_model.OpenCave(caveLine);
    showCaveAnew();
    // Not a property box: their selected digits would hide what they show, and Ctrl+Z would be theirs.
    m_canvas->setFocus();
}

void frmMain::showCaveAnew()
{
    // The canvas is fitted before the scroll bars, and the bars go back to zero, so a newly opened
    // cave shows its top-left corner.
    m_canvas->fitToCave();
    fitScrollBars(true);
    showEverything();
}

void frmMain::showEverything()
{
    // The cave may have changed size. The scroll position is kept, clamped to the new range by
    // setMaximum.
    m_canvas->fitToCave();
    fitScrollBars(false);
    m_canvas->update();
    showPalette();
    showAmoebaCount();
    m_strip->refresh();
    showUndoState();
    noteEdit();
}

void frmMain::showPainting()
{
    // Painting changes cells and the amoeba counter, nothing else.
    m_canvas->update();
    showAmoebaCount();
    showUndoState();
    noteEdit();
}

void frmMain::fitScrollBars(bool toTopLeft)
{
    m_hScroll1->setMaximum(m_model.hScrollMax());
    m_vScroll1->setMaximum(m_model.vScrollMax());
    if (toTopLeft) {
        m_hScroll1->setValue(0);
        m_vScroll1->setValue(0);
    }
    // Called even when the values did not change, because valueChanged would not then move the
    // canvas.
    scrollCanvas();
}

void frmMain::scrollCanvas()
{
    // At horizontal value 4, the canvas stands at x = -52, two cells left.
    m_canvas->move(-HalfCell * m_hScroll1->value(), -HalfCell * m_vScroll1->value());
}

void frmMain::showPalette()
{
    const int tileSet = m_model.cave().TileSet;
    for (int entry : m_model.shownEntries()) {
        PaletteImage* image = m_imgS[std::size_t(entry)];
        // Pictures and tooltips follow the cave's tile set and the model's letters, so a tile-set
        // change or a new dog redraws them here.
        image->setPicture(m_pictures.entry(m_model.letterOf(entry), tileSet, PaletteImage::Side - 2));
        image->setToolTip(QString::fromStdString(m_model.tooltipOf(entry)));
    }
    // Of the dog items 1 to 9, only the model's current dog is checked.
    for (int n = 1; n <= 9; ++n)
        m_dog[std::size_t(n)]->setChecked(n == m_model.CurrentDog());
}

void frmMain::showMarkers()
{
    // The left-button marker sits 2 pixels into its entry and the right-button marker 16 pixels
    // in, so both show when the two buttons choose the same entry.
    m_shape1[0]->move(paletteLeft(m_model.choice(Buttons::Left)) + 2, MarkerTop);
    m_shape1[1]->move(paletteLeft(m_model.choice(Buttons::Right)) + 16, MarkerTop);
}

void frmMain::showAmoebaCount()
{
    m_label1->setText(QString::number(m_model.amoebaCount()));
}

void frmMain::choose(int entry, Qt::MouseButton button)
{
    // Only the left and right buttons choose; any other maps to index 0. The markers move only
    // when the model reports a change.
    const int index = button == Qt::LeftButton ? Buttons::Left : button == Qt::RightButton ? Buttons::Right : 0;
    if (m_model.choose(entry, index))
        showMarkers();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label1 && event->type() == QEvent::MouseButtonPress) {
        choose(Entry::Amoeba, static_cast<QMouseEvent*>(event)->button());
        // The press is consumed, so the label itself does nothing with it.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::showProperties()
{
    // A value being typed in the strip is committed first, so the dialog opens on the cave with
    // it.
    m_strip->commitFocused();
    const bool ok = m_formality->showModal();
    if (ok)
        showCaveAnew(); // every OK puts the view back to the top-left corner
}

// --- test play and leaving ---------------------------------------------------------------------------------------

void frmMain::Test()
{
    // A value being typed counts.
    m_strip->commitFocused();
    // An unfinished stroke is ended and a running search is cancelled before the window hides and
    // the game plays the cave line.
    m_model.mouseUp();
    cancelSearch();
    m_testPlaying = true;
    hide();
    m_hra.startTestPlay(m_model.caveLine());
}

void frmMain::HraRest()
{
    // A rest during test play restarts the test with the cave line as the model now has it;
    // outside test play, a rest is ignored.
    if (m_testPlaying)
        m_hra.startTestPlay(m_model.caveLine());
}

bool frmMain::Zavrit()
{
    m_strip->commitFocused();
    const MessageAnswer answer =
        m_dialogs.message(this, fromUtf8(CloseEditorQuestion),
                          fromUtf8(CloseEditorCaption),
                          MessageIcon::Question, MessageButtons::YesNoCancel);
    // The undo actions are refreshed whatever the answer, since the commit above may have made a
    // step.
    showUndoState();
    // The model decides from the answer, with m_handBack, whether the editor is left; false keeps
    // it open.
    if (!m_model.close(answerOf(answer), m_handBack))
        return false;
    cancelSearch();
    hide();
    emit editorClosed();
    return true;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // When Zavrit keeps the editor open, the close is ignored.
    if (!Zavrit()) {
        event->ignore();
        return;
    }
    // Closed for good: the next use starts as a new window does.
    m_model.resetPalette();
    showPalette();
    showMarkers();
    event->accept();
}

} // namespace zovuz
