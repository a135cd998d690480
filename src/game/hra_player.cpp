// What the edition with the player's additions adds to the game window: the player's keys and a gamepad reach
// the game as the codes it polls; M shows the map; +, - and Ctrl with the wheel zoom; Escape opens the window
// menu; Enter, Space or a pad's button pays the count-down at once; records are shown and kept. None of it
// changes what the engine does: it sees the same keys, and the view it moves is only shown at another size.

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>

#include <cmath>

#include "game/cave_map.h"
#include "game/cave_viewport.h"
#include "game/cell_zoom.h"
#include "game/dog_panel.h"
#include "game/game_font.h"
#include "game/hra.h"
#include "game/hra_texts.h"
#include "game/message_bar.h"
#include "game/start_panel.h"
#include "game/status_row.h"
#include "player/qt_keys.h"
#include "player/record_store.h"
#include "rules/win_countdown.h"

namespace zovuz {

namespace {

const QString ZoomSetting = QStringLiteral("okno/velikost_policka");
constexpr int WheelNotch = 120;
const QColor RecordColour(255, 215, 0);

std::vector<int> ladderFor(int screenCell)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {screenCell};
    return zoomLadder(screenCell, screen->availableGeometry().size());
}

QString tenthsText(int tenths)
{
    return QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
}

} // namespace

void Hra::buildAdditions()
{
    m_map = new CaveMap(m_picture, m_viewport);

    m_lblRekord = new QLabel(m_viewport);
    m_lblRekord->setObjectName(QStringLiteral("lblRekord"));
    m_lblRekord->setFont(gameFont(9));
    m_lblRekord->setAlignment(Qt::AlignCenter);
    m_lblRekord->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(160, 160, 160); color: black;"
                                              " border: 1px solid white; }"));
    m_lblRekord->hide();

    restoreZoom();
}

void Hra::restoreZoom()
{
    if (m_settingsFile.isEmpty())
        return;
    const int remembered = QSettings(m_settingsFile, QSettings::IniFormat).value(ZoomSetting).toInt();
    if (remembered <= 0)
        return;
    const std::vector<int> ladder = ladderFor(m_screenCell);
    applyCellSize(std::clamp(remembered, ladder.front(), ladder.back()));
}

bool Hra::takeAdditionKey(const QKeyEvent& event)
{
    const int key = event.key();
    if (mapOpen()) {
        // The game is paused: its keys wait, and only M or Escape do anything.
        if (!event.isAutoRepeat() && (key == Qt::Key_M || key == Qt::Key_Escape))
            closeMap();
        return true;
    }
    switch (key) {
    case Qt::Key_Escape:
        if (!event.isAutoRepeat())
            openWindowMenu(m_viewport->mapToGlobal(m_viewport->rect().center()));
        return true;
    case Qt::Key_M:
        if (!event.isAutoRepeat())
            openMap();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom(1);
        return true;
    case Qt::Key_Minus:
        zoom(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!m_tmrSeconds.isRunning())
            return false;
        payCountdownAtOnce();
        return true;
    default:
        return false;
    }
}

bool Hra::takeAdditionWheel(const QWheelEvent& event)
{
    if (!event.modifiers().testFlag(Qt::ControlModifier))
        return false;
    // A notch of a wheel is one step; a touchpad's small movements add up to one.
    m_wheelTurn += event.angleDelta().y();
    while (m_wheelTurn >= WheelNotch) {
        m_wheelTurn -= WheelNotch;
        zoom(1);
    }
    while (m_wheelTurn <= -WheelNotch) {
        m_wheelTurn += WheelNotch;
        zoom(-1);
    }
    return true;
}

void Hra::routeKey(const QKeyEvent& event)
{
    if (!m_router) {
        m_keys.take(event);
        return;
    }
    if (event.isAutoRepeat())
        return;
    const bool down = event.type() == QEvent::KeyPress;
    if (const std::optional<RoutedKey> routed = m_router->key(keyOf(event), QtKeyState::virtualKeyOf(event), down)) {
        if (routed->down)
            m_keys.press(routed->virtualKey);
        else
            m_keys.release(routed->virtualKey);
    }
}

void Hra::releaseRoutedKeys()
{
    m_keys.releaseAll();
    if (m_router)
        m_router->releaseAll();
}

void Hra::forgetRoutedKeys()
{
    m_keys.forgetAll();
    if (m_router)
        m_router->releaseAll();
}

void Hra::takeGamepadInput(int control, GameInput input, bool down)
{
    // A pad reaches the game only while the game window shows and the game is not paused for the map.
    if (!m_router || (down && (isHidden() || mapOpen())))
        return;
    if (const std::optional<RoutedKey> routed = m_router->gamepad(control, input, down)) {
        if (routed->down)
            m_keys.press(routed->virtualKey);
        else
            m_keys.release(routed->virtualKey);
    }
}

void Hra::takeGamepadButton()
{
    if (m_additions && isVisible() && m_tmrSeconds.isRunning())
        payCountdownAtOnce();
}

void Hra::openMap()
{
    if (mapOpen() || !m_viewport->pictureShown())
        return;
    m_tmrHra.pause();
    m_tmrSeconds.pause();
    m_map->showFor(m_viewport->picturePosition(), m_layout.cell);
}

void Hra::closeMap()
{
    if (!mapOpen())
        return;
    m_map->hide();
    m_tmrHra.resume();
    m_tmrSeconds.resume();
}

bool Hra::mapOpen() const
{
    return m_map != nullptr && !m_map->isHidden();
}

void Hra::zoom(int steps)
{
    if (!m_additions)
        return;
    const int cell = zoomedCellSize(ladderFor(m_screenCell), m_layout.cell, steps);
    if (cell == m_layout.cell)
        return;
    applyCellSize(cell);
    if (!m_settingsFile.isEmpty())
        QSettings(m_settingsFile, QSettings::IniFormat).setValue(ZoomSetting, cell);
}

void Hra::applyCellSize(int cell)
{
    if (cell == m_layout.cell)
        return;
    m_layout = HraLayout(cell, m_edition.restartControl == RestartControl::MenuButton);
    m_sprites = SpriteCache(cell);
    m_statusRow->setGeometry(m_layout.statusRow);
    m_messageBar->setGeometry(m_layout.messageBar);
    m_picture7->setGeometry(m_layout.restartArea);
    m_command3->setGeometry(m_picture7->rect().adjusted(3, 3, -3, -3));
    if (m_menuButton != nullptr)
        m_menuButton->setGeometry(m_layout.menuButton);
    m_viewport->setGeometry(m_layout.viewport);
    m_dogPanel->setGeometry(m_layout.dogPanel(m_dogPanel->dogCount()));
    m_startPanel->move(m_layout.startPanel.topLeft());
    m_lblRekord->setGeometry(m_layout.startPanel.left(), m_layout.startPanel.bottom() + 1,
                             m_layout.startPanel.width(), 22);
    fitHeight();
    if (m_viewport->pictureShown())
        m_viewport->placePicture(m_engineOrigin * cell / m_engineCell);
    m_viewport->update();
    m_dogPanel->update();
    if (mapOpen())
        m_map->showFor(m_viewport->picturePosition(), cell);
}

void Hra::payCountdownAtOnce()
{
    if (!m_tmrSeconds.isRunning())
        return;
    // The engine's own steps, all of them now, with the beat held back.
    m_countdownHushed = true;
    while (m_engine.payCountdownSecond()) {
    }
    m_countdownHushed = false;
    finishCountdown();
}

bool Hra::recordsKept() const
{
    return m_additions && m_records != nullptr && m_mode == PlayMode::Game && !m_engine.replaying();
}

void Hra::showRecord()
{
    const std::optional<CaveBest> best =
        recordsKept() ? m_records->best(QFileInfo(FileName).fileName().toStdString(), Cave) : std::nullopt;
    if (!best) {
        m_lblRekord->hide();
        return;
    }
    m_lblRekord->setText(QString::fromUtf8(HraText::RecordLine)
                             .arg(best->points)
                             .arg(tenthsText(best->tenths)));
    m_lblRekord->setGeometry(m_layout.startPanel.left(), m_layout.startPanel.bottom() + 1,
                             m_layout.startPanel.width(), 22);
    m_lblRekord->show();
    m_lblRekord->raise();
}

void Hra::offerRecord(int cave)
{
    if (!recordsKept())
        return;
    // The points the player leaves the cave with: the count-down's steps, all of them.
    int points = m_engine.points();
    for (int shown = m_engine.shownTime(); shown > 0;) {
        const CountdownStep step = countdownStep(m_edition, shown, points, m_engine.countdownBonus());
        shown = step.timeShown;
        points = step.points;
    }
    const int tenths = static_cast<int>(std::lround(m_engine.field().ElapsedTime * 10));
    const RecordNews news = m_records->offer(QFileInfo(FileName).fileName().toStdString(), cave, {points, tenths});
    if (news.any())
        ShowMessage(QString::fromUtf8(HraText::NewRecord), RecordColour);
}

} // namespace zovuz
