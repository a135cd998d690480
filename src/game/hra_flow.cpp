// The flow of a game around the tick: set-up, Start, restart, End, the win with its countdown, and the end of a
// collection.

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <optional>
#include <vector>

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/file_check.h"
#include "cave/game_file.h"
#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"
#include "game/cave_viewport.h"
#include "game/hra.h"
#include "game/hra_texts.h"
#include "game/message_bar.h"
#include "game/midi_synth.h"
#include "game/start_panel.h"
#include "rules/restart_cost.h"

namespace zovuz {

void Hra::startGame(const QString& collectionPath, int cave, long long points)
{
    m_mode = PlayMode::Game;
    m_forCaveEditor = false;
    FileName = collectionPath;
    Cave = cave;
    setBody(points);
    m_messageBar->replayMark()->hide();
    m_messageBar->recordMark()->hide();
    appear();
    OpenCave(Cave);
}

void Hra::startReplay(const QString& recordingPath)
{
    beginReplay(recordingPath, false);
}

void Hra::startEditorReplay(const QString& recordingPath)
{
    beginReplay(recordingPath, true);
}

void Hra::beginReplay(const QString& recordingPath, bool forCaveEditor)
{
    m_mode = PlayMode::Replay;
    m_forCaveEditor = forCaveEditor;
    FileName = recordingPath;
    appear();
    if (!Replay()) {
        // Nothing to play: back to where the replay was asked for.
        hide();
        handBack();
    }
}

void Hra::startTestPlay(const std::string& caveLine)
{
    m_mode = PlayMode::TestPlay;
    m_forCaveEditor = true;
    FileName.clear();
    setBody(0);
    m_engine.setReplay(false);
    appear();
    PaintCave(caveLine);
}

bool Hra::OpenCave(int Numb)
{
    // A game file is searched from its start for the cave's block; its end marker met first means that the game
    // has no such cave. A collection is asked for the cave's line.
    std::string line;
    std::vector<CellMessage> messages;
    if (m_edition.readsGameFiles()) {
        const std::optional<GameFile> game = readGameFile(localPath(FileName), m_edition.caveStore);
        std::optional<GameFileCave> cave = game ? game->cave(Numb, m_edition) : std::nullopt;
        if (cave) {
            line = CaveToLine(cave->cave, m_edition.caveLineHasSlime);
            messages = std::move(cave->messages);
        }
    } else {
        line = FetchCaveLine(localPath(FileName), Numb, m_edition.caveLineHasSlime);
    }
    if (line.empty()) {
        // A file that holds no cave any more has gone or been replaced since the game began: no win, the game
        // ends and the start window shows again.
        const std::string file = localPath(FileName);
        if (m_edition.readsGameFiles() ? gameFileFault(file, m_edition.caveStore) : collectionFileFault(file)) {
            {
                ModalPause pause(*this);
                m_dialogs.message(this, QString::fromUtf8(HraText::CollectionGone).arg(FileName),
                                  QString::fromUtf8(ApplicationTitle), MessageIcon::Error, MessageButtons::Ok);
            }
            endGame();
            return false;
        }
        TotalWinGame();
        return true;
    }
    Cave = Numb;
    m_engine.setReplay(false);
    PaintCave(line);
    m_engine.setCellMessages(std::move(messages));
    return true;
}

void Hra::PaintCave(const std::string& Komn)
{
    beginSetUp();
    m_engine.PaintCave(Komn);
    endSetUp();
}

void Hra::beginSetUp()
{
    m_startPanel->chkRec()->setChecked(false);
    // The start panel shows the mode: the cave's number in a game, "R" in a replay, "T" in test play.
    const QString modeLabel = m_mode == PlayMode::Replay     ? QString::fromUtf8(HraText::ReplayMark)
                              : m_mode == PlayMode::TestPlay ? QString::fromUtf8(HraText::TestPlayMark)
                                                             : QString::number(Cave);
    m_startPanel->lblNumb()->setText(modeLabel);
    m_tmrHra.stop();
    m_tmrSeconds.stop();
    m_startPanel->chkRec()->hide();
    m_messageBar->recordMark()->hide();
    m_messageBar->replayMark()->hide();
    m_startPanel->Command1()->hide();
    m_startPanel->Command2()->hide();
    m_command3->hide();
    setRestartAreaColour(QColor(63, 63, 63));
    m_startPanel->show();
    if (m_additions) {
        closeMap();
        m_lblRekord->hide();
    }
}

void Hra::endSetUp()
{
    m_startPanel->Command1()->show();
    m_startPanel->Command2()->setVisible(!m_edition.startPanelPicture);
    m_startPanel->chkRec()->setVisible(m_edition.recordings && !m_engine.replaying());
    m_startPanel->Command1()->setFocus();
    if (m_additions)
        showRecord();
    // The sound font loads now, so that the first tick sounds at once.
    if (m_edition.sound)
        m_midi.OpenMidi();
}

void Hra::clickStart()
{
    m_command3->show();
    m_engine.Start();
    m_tmrHra.start();
    m_startPanel->hide();
    if (m_lblRekord != nullptr)
        m_lblRekord->hide();
    m_viewport->setFocus();
}

void Hra::tmrHraTimer()
{
    m_engine.Tick();
    // The dog entered the exit, or the replay ran out of recorded ticks.
    if (!m_engine.running())
        m_tmrHra.stop();
    if (m_recordDue) {
        offerRecord(*m_recordDue);
        m_recordDue.reset();
    }
}

void Hra::clickRestartButton()
{
    if (m_mode != PlayMode::Game || restartAffordable(Body())) {
        restart();
        return;
    }
    ModalPause pause(*this);
    m_dialogs.message(this, restartRefusalText(Body()), QString::fromUtf8(HraText::NotEnoughPointsTitle),
                      MessageIcon::Error, MessageButtons::Ok);
}

void Hra::restart()
{
    m_tmrSeconds.stop();
    m_messageBar->recordMark()->hide();
    if (m_mode == PlayMode::TestPlay) {
        setBody(0);
        emit HraRest();
    } else if (m_mode == PlayMode::Replay) {
        setBody(0);
        closeReplayFile();
        // The recording has gone since the replay began: ended as a replay that cannot start.
        if (!Replay())
            endGame();
    } else {
        // The menu item does not ask whether the points can pay: they may go below zero.
        const long long before = Body();
        setBody(pointsAfterRestart(before));
        // A restart that found no cave to open costs nothing.
        if (!OpenCave(Cave))
            setBody(before);
    }
}

void Hra::endGame()
{
    m_midi.CloseMidi();
    m_tmrHra.stop();
    m_tmrSeconds.stop();
    m_tmrMsg.stop();
    hide();
    if (m_mode != PlayMode::TestPlay)
        closeReplayFile();
    handBack();
}

void Hra::handBack()
{
    if (m_forCaveEditor)
        emit testPlayEnded();
    else
        emit gameEnded();
}

void Hra::openWindowMenu(const QPoint& globalPosition)
{
    // However the menu opens (the MENU button, the close box), its restart item fits the moment.
    if (m_edition.restartControl == RestartControl::MenuButton)
        setUpRestartItem();
    m_popupM->popup(globalPosition);
}

void Hra::clickMenuButton()
{
    openWindowMenu(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
}

void Hra::setUpRestartItem()
{
    // A test play restarts for nothing; a game pays, and is refused when the points cannot pay.
    QString caption = QString::fromUtf8(HraText::MenuRestartTest);
    bool allowed = true;
    if (m_mode != PlayMode::TestPlay) {
        allowed = restartAffordable(Body());
        caption = allowed ? menuRestartCostsText() : menuRestartRefusedText();
    }
    m_restartItem->setText(caption);
    m_restartItem->setEnabled(allowed);
}

void Hra::holdForModal()
{
    forgetRoutedKeys();
    m_tmrHra.pause();
    m_tmrSeconds.pause();
}

void Hra::resumeAfterModal()
{
    // A key pressed or released while the menu or box had the keyboard is not the game's.
    forgetRoutedKeys();
    m_tmrHra.resume();
    m_tmrSeconds.resume();
    // The box had the activation, and a desktop without a window manager gives it to no window when the box
    // closes: taken back, so that the window's shortcuts (Ctrl+R) work without a click first.
    if (isVisible())
        activateWindow();
}

void Hra::tmrMsgTimer()
{
    if (m_engine.timeIsOut())
        ShowMessage(QString::fromUtf8(HraText::TimeOut), Qt::white);
    else
        ShowMessage(QString(), Qt::black);
}

void Hra::winGame()
{
    WinGame();
}

void Hra::WinGame()
{
    m_tmrHra.stop();
    if (m_startPanel->chkRec()->isChecked() && !m_engine.replaying())
        saveRecording();
    // The record is offered when the winning tick is over, with its clock and its time shown.
    if (m_additions)
        m_recordDue = Cave;
    m_tmrSeconds.start();
    ++Cave;
}

void Hra::tmrSecondsTimer()
{
    // A win with no whole second left pays nothing and goes on at once.
    if (!m_engine.payCountdownSecond() || m_engine.shownTime() <= 0)
        finishCountdown();
}

void Hra::finishCountdown()
{
    update();
    m_tmrSeconds.stop();
    if (m_mode == PlayMode::Game)
        OpenCave(Cave);
}

void Hra::TotalWinGame()
{
    closeReplayFile();
    m_tmrHra.stop();
    m_tmrSeconds.stop();
    const std::string path = localPath(FileName);
    // A game file has no congratulation of its own: the edition's final words, under the window's title.
    const std::string_view gameWon = m_edition.texts.wholeGameWon;
    QString congratulation = fromUtf8(gameWon);
    QString title = QString::fromUtf8(HraText::WindowTitle);
    if (gameWon.empty()) {
        congratulation = fromCp1250(readCongratulation(path));
        title = m_collectionTitle;
        if (title.isEmpty())
            title = fromCp1250(readCollectionName(path));
        if (title.isEmpty())
            title = QFileInfo(FileName).completeBaseName();
    }
    {
        ModalPause pause(*this);
        m_dialogs.message(this, congratulation, title, MessageIcon::Information, MessageButtons::Ok);
    }
    m_midi.CloseMidi();
    m_tmrMsg.stop();
    hide();
    emit programEndRequested();
}

} // namespace zovuz
