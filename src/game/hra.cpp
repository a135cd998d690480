// The game window: building it, and drawing what the engine reports.

#include "game/hra.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"
#include "game/cave_map.h"
#include "game/cave_viewport.h"
#include "game/dog_panel.h"
#include "game/game_font.h"
#include "game/hra_texts.h"
#include "game/message_bar.h"
#include "game/midi_synth.h"
#include "game/start_panel.h"
#include "game/status_row.h"
#include "game/theme_names.h"

namespace zovuz {

namespace {

const QColor WindowGrey(160, 160, 160);

// A positive request wins. Otherwise the primary screen's width and available area choose the
// size, and with no screen tableCellSize for a width of 800 is used.
int cellSizeFor(int requested)
{
    if (requested > 0)
        return requested;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return tableCellSize(800);
    return chooseCellSize(screen->geometry().width(), screen->availableGeometry().size());
}

void setBackground(QWidget* widget, const QColor& colour)
{
    // Without auto-fill, the palette's Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QColor qtColour(Colour colour)
{
    return QColor(colour.r, colour.g, colour.b);
}

} // namespace

Hra::Hra(const HraServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dialogs(services.dialogs),
      m_midi(services.midi),
      m_edition(services.edition),
      m_programFolder(services.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                       : services.programFolder),
      m_layout(cellSizeFor(services.cellSize), services.edition.restartControl == RestartControl::MenuButton),
      m_sprites(m_layout.cell),
      m_slots(m_sprites),
      m_engine(*this, m_keys, services.random, services.edition),
      m_tmrHra(83, Qt::PreciseTimer),
      m_tmrSeconds(40, Qt::CoarseTimer),
      m_tmrMsg(4000, Qt::CoarseTimer),
      m_additions(services.edition.playerAdditions),
      m_records(services.records),
      m_settingsFile(services.settingsFile)
{
    // Key routing through bindings exists only in editions with player additions, and only when
    // bindings were given.
    if (m_additions && services.keyBindings != nullptr)
        m_router.emplace(*services.keyBindings);
    setObjectName(QStringLiteral("Hra"));
    setWindowTitle(QString::fromUtf8(HraText::WindowTitle));
    setBackground(this, WindowGrey);
    // The engine keeps this first cell size for good; m_engineCell keeps it for scaling, and
    // m_screenCell keeps it as the size picked for this screen.
    m_engine.setCellSize(m_layout.cell);
    m_engineCell = m_layout.cell;
    m_screenCell = m_layout.cell;

    buildWidgets();
    buildMenu();
    if (m_additions)
        buildAdditions();

    m_tmrHra.connect(this, &Hra::tmrHraTimer);
    m_tmrSeconds.connect(this, &Hra::tmrSecondsTimer);
    m_tmrMsg.connect(this, &Hra::tmrMsgTimer);

    // The game reads the keyboard by polling: every key event of this window passes through the key state first.
    qApp->installEventFilter(this);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred across the available width and placed at its top; a window wider than the area
        // starts at its left edge.
        move(area.left() + std::max(0, (area.width() - width()) / 2), area.top());
    }
}

Hra::~Hra()
{
    m_engine.setReplaySource(nullptr);
}

void Hra::buildWidgets()
{
    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("Frame"));
    setBackground(m_frame, WindowGrey);

    // Counter digits at 60 % of the cell, held between 14 and 24 pixels: 40 gives 24, and 26 gives
    // 15.
    const int numberPixels = std::clamp(m_layout.cell * 6 / 10, 14, 24);
    m_statusRow = new StatusRow(numberPixels, m_edition.pointsDigits, m_frame);
    m_statusRow->setGeometry(m_layout.statusRow);

    m_messageBar = new MessageBar(m_frame);
    m_messageBar->setGeometry(m_layout.messageBar);

    m_picture7 = new QWidget(m_frame);
    m_picture7->setObjectName(QStringLiteral("Picture7"));
    m_picture7->setGeometry(m_layout.restartArea);
    setRestartAreaColour(QColor(192, 0, 0));
    m_command3 = new QPushButton(QString::fromUtf8(HraText::Restart), m_picture7);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setToolTip(QString::fromUtf8(HraText::RestartTip));
    m_command3->setFocusPolicy(Qt::NoFocus);
    m_command3->setFont(gameFont(8.25));
    m_command3->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(200, 0, 0); color: white;"
                                             " border: 1px solid rgb(90, 0, 0); }"
                                             "QPushButton:pressed { background-color: rgb(150, 0, 0); }"));
    m_command3->setGeometry(m_picture7->rect().adjusted(3, 3, -3, -3));
    m_command3->hide();
    connect(m_command3, &QPushButton::clicked, this, &Hra::clickRestartButton);

    // With the MENU button, m_command3 is still built but its area stays hidden.
    if (m_edition.restartControl == RestartControl::MenuButton) {
        // The MENU button takes the place of the restart area, which these editions do not have.
        m_picture7->hide();
        m_menuButton = new QPushButton(QString::fromUtf8(HraText::MenuButton), m_frame);
        m_menuButton->setObjectName(QStringLiteral("cmdMenu"));
        m_menuButton->setFocusPolicy(Qt::NoFocus);
        m_menuButton->setFont(gameFont(8.25));
        m_menuButton->setGeometry(m_layout.menuButton);
        connect(m_menuButton, &QPushButton::clicked, this, &Hra::clickMenuButton);
    }

    m_viewport = new CaveViewport(m_sprites, m_picture, m_frame);
    m_viewport->setGeometry(m_layout.viewport);

    m_dogPanel = new DogPanel(m_sprites, m_frame);
    m_dogPanel->hide();

    // A child of the viewport, so layout.startPanel's corner is in viewport coordinates.
    m_startPanel = new StartPanel(m_viewport, m_edition.startPanelPicture);
    m_startPanel->move(m_layout.startPanel.topLeft());
    m_startPanel->Command1()->setAutoDefault(true);
    m_startPanel->Command1()->hide();
    m_startPanel->Command2()->hide();
    m_startPanel->chkRec()->hide();
    connect(m_startPanel->Command1(), &QPushButton::clicked, this, &Hra::clickStart);
    connect(m_startPanel->Command2(), &QPushButton::clicked, this, [this] { openWindowMenu(QCursor::pos()); });
    connect(m_startPanel->chkRec(), &QToolButton::toggled, this, [this](bool on) { m_engine.setRecording(on); });

    // Runs last: it reads the dog panel's state and places m_frame, so both must exist.
    fitHeight();
}

void Hra::buildMenu()
{
    m_popupM = new QMenu(this);
    m_popupM->setObjectName(QStringLiteral("PopupM"));
    m_restartItem = m_popupM->addAction(QString::fromUtf8(HraText::MenuRestart));
    m_restartItem->setObjectName(QStringLiteral("mnuRestart"));
    // With the MENU button the item has no shortcut: it is set up each time the button opens the menu.
    if (m_edition.restartControl == RestartControl::Button) {
        m_restartItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
        m_restartItem->setShortcutContext(Qt::WindowShortcut);
        // Also part of the window, so that Ctrl+R works while the menu is closed.
        addAction(m_restartItem);
    }
    // In both editions the item restarts; only the shortcut differs.
    connect(m_restartItem, &QAction::triggered, this, &Hra::restart);

    QMenu* quit = m_popupM->addMenu(QString::fromUtf8(HraText::MenuQuit));
    auto* quitItem = quit->addAction(QString::fromUtf8(HraText::MenuQuitSure));
    quitItem->setObjectName(QStringLiteral("mnuQuit"));
    connect(quitItem, &QAction::triggered, this, &Hra::endGame);

    // No tick runs while the menu is open.
    connect(m_popupM, &QMenu::aboutToShow, this, &Hra::holdForModal);
    connect(m_popupM, &QMenu::aboutToHide, this, &Hra::resumeAfterModal);
}

void Hra::fitHeight()
{
    // isHidden rather than isVisible, because isVisible stays false while the window itself has
    // not been shown yet.
    const bool panel = !m_dogPanel->isHidden();
    m_frame->setGeometry(QRect(frameHome(), m_layout.frameRect(panel).size()));
    // A maximised window keeps its size; the frame stands in the middle of its width.
    if (m_edition.windowMaximised)
        setMinimumSize(m_layout.windowSize(panel));
    else
        setFixedSize(m_layout.windowSize(panel));
}

QPoint Hra::frameHome() const
{
    QPoint home = m_layout.frame.topLeft();
    if (m_edition.windowMaximised)
        home.rx() += std::max(0, (width() - m_layout.frame.width() - 2) / 2);
    return home;
}

void Hra::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // m_frame is null until buildWidgets has made it.
    if (m_frame != nullptr)
        m_frame->move(frameHome());
}

void Hra::appear()
{
    if (m_edition.windowMaximised)
        showMaximized();
    else
        show();
}

void Hra::setRestartAreaColour(const QColor& colour)
{
    setBackground(m_picture7, colour);
}

long long Hra::Body() const
{
    return m_engine.points();
}

void Hra::setBody(long long points)
{
    m_engine.setPoints(points);
}

void Hra::ShowMessage(const QString& text, const QColor& colour)
{
    m_messageBar->showMessage(text, colour);
    // Restarted on each message, so the timer counts from the latest one.
    m_tmrMsg.start();
}

void Hra::closeEvent(QCloseEvent* event)
{
    // The close box never closes the window; it offers the window menu.
    event->ignore();
    openWindowMenu(QCursor::pos());
}

bool Hra::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Key events of any widget in this window count, including its buttons and the start panel.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Addition keys are consumed before the key state sees them, and only on press.
        if (m_additions && type == QEvent::KeyPress && takeAdditionKey(*key))
            return true;
        routeKey(*key);
        // Tab switches dogs; it must not move the focus.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return true;
    }
    if (m_additions && type == QEvent::Wheel && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this && takeAdditionWheel(*static_cast<QWheelEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void Hra::changeEvent(QEvent* event)
{
    // Keys released while another window has the keyboard would otherwise stay down for ever.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        releaseRoutedKeys();
    QWidget::changeEvent(event);
}

// --- GameView ---

void Hra::paintCell(int x, int y, int objectCode)
{
    // The picture is updated first, so the repaints that follow draw the new sprite; the map, when
    // open, repaints the same cell.
    m_picture.paint(x, y, m_slots.picture(objectCode));
    m_viewport->cellChanged(x, y);
    if (m_map != nullptr)
        m_map->cellChanged(x, y);
}

void Hra::paintMagicWallOverlay(int x, int y, int frame)
{
    // The overlay stays until the cell is painted again with paint.
    m_picture.paintOverlay(x, y, m_sprites.id(magicOverlayElement(frame)));
    m_viewport->cellChanged(x, y);
    if (m_map != nullptr)
        m_map->cellChanged(x, y);
}

void Hra::setSpriteFrame(int slot, int frame)
{
    m_slots.setFrame(slot, frame);
}

void Hra::setDogPicture(DogPicture picture, int dogNumber)
{
    m_slots.setDog(picture, dogNumber);
}

void Hra::loadTileSet(int tileSet)
{
    m_slots.loadTileSet(tileSet);
}

void Hra::showCaveInfo(const std::string& name, const std::string& description)
{
    m_startPanel->lblName()->setText(fromCp1250(name));
    m_startPanel->lblDescr()->setText(fromCp1250(description));
}

void Hra::setCaveSize(int width, int height)
{
    // The picture is hidden until the engine places it with moveCavePicture.
    m_picture.resize(width, height);
    m_viewport->hidePicture();
}

void Hra::moveCavePicture(int left, int top)
{
    // The engine counts the view in pixels of the first cell size; a zoomed window shows the same cells.
    m_engineOrigin = QPoint(left, top);
    // Scaled from the engine's cell size to the current one. If the engine started at 40 pixels
    // and the window now uses 60, engine origin (-400, -80) is placed at (-600, -120).
    m_viewport->placePicture(m_engineOrigin * m_layout.cell / m_engineCell);
}

void Hra::showMessage(const std::string& text, Colour colour)
{
    ShowMessage(fromCp1250(text), qtColour(colour));
}

void Hra::showCounter(Counter counter, int value)
{
    m_statusRow->showCounter(counter, value);
}

void Hra::noteOn(int note, int velocity)
{
    // While m_countdownHushed is set, notes are dropped rather than queued.
    if (!m_countdownHushed)
        m_midi.NoteOn(note, PercussionChannel, velocity);
}

void Hra::noteOff(int note)
{
    if (!m_countdownHushed)
        m_midi.NoteOff(note, PercussionChannel);
}

void Hra::silenceNotes()
{
    // An edition without drums never opens the output.
    if (!m_edition.sound)
        return;
    // The output is opened before the all-sound-off, so that the message has somewhere to go.
    m_midi.OpenMidi();
    m_midi.AllSoundOff(PercussionChannel);
}

void Hra::hideDogPanel()
{
    m_dogPanel->hide();
    fitHeight();
}

void Hra::showDogPanel(int dogCount)
{
    m_dogPanel->setDogCount(dogCount);
    // The layout sizes the panel for this many dogs before fitHeight grows the window to hold it.
    m_dogPanel->setGeometry(m_layout.dogPanel(dogCount));
    m_dogPanel->show();
    fitHeight();
}

void Hra::paintDogPanel(int position, PanelPicture picture, int dogNumber)
{
    m_dogPanel->setPicture(position, m_sprites.id(panelPictureElement(picture, dogNumber)));
}

void Hra::flashFrame()
{
    // The frame flashes white for a moment when the exit opens.
    setBackground(m_frame, Qt::white);
    // repaint paints at once rather than waiting for the event loop, so the white shows even
    // within a busy tick.
    m_frame->repaint();
    // The frame goes back to grey 60 ms later.
    QTimer::singleShot(60, this, [this] { setBackground(m_frame, WindowGrey); });
}

void Hra::shiftWindow(int dy)
{
    // The idle jolt: everything jumps 2 pixels down and comes back a moment later, so that the eye sees it
    // (moving back within the same tick would show nothing).
    if (dy > 0) {
        m_frame->move(m_frame->pos() + QPoint(0, dy));
    } else {
        // Any value that is not positive returns the frame to its home 40 ms later, rather than
        // moving it by dy.
        QTimer::singleShot(40, this, [this] { m_frame->move(frameHome()); });
    }
}

void Hra::setRestartPulse(int level, bool replay)
{
    // A replay pulses in blue and a normal game in red, with level as the one channel's strength.
    setRestartAreaColour(replay ? QColor(0, 0, level) : QColor(level, 0, 0));
}

void Hra::toggleRecordMark()
{
    QLabel* mark = m_messageBar->recordMark();
    // The winning tick runs to its end after the recording was saved: the mark stays off then.
    mark->setVisible(mark->isHidden() && !m_engine.won());
}

} // namespace zovuz
