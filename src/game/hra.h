#pragma once

// The game window Hra: where a cave is played, replayed or test-played. It owns the engine and turns what the
// engine reports (through GameView) into pixels, sounds and boxes, and turns keys, clicks and its three timers
// into calls on the engine:
//   tmrHra      83 ms  the game tick
//   tmrSeconds  40 ms  the countdown that pays the seconds left after a win
//   tmrMsg    4000 ms  the message timeout
// hra.cpp builds the window and draws; hra_flow.cpp holds the game flow (start, restart, end, win, countdown,
// the end of a collection); hra_recording.cpp the recording, the replay and the boxes a tick asks for;
// hra_player.cpp what the edition with the player's additions adds (own keys and a gamepad, the map, zoom,
// Escape for the window menu, the quick count-down, records).

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

#include "editions/edition.h"
#include "game/cave_picture.h"
#include "game/hra_layout.h"
#include "game/pausable_timer.h"
#include "game/qt_key_state.h"
#include "game/sprite_cache.h"
#include "game/sprite_slots.h"
#include "player/input_router.h"
#include "rules/engine.h"
#include "rules/game_view.h"
#include "rules/replay_reader.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QKeyEvent;
class QToolButton;
class QWheelEvent;

namespace zovuz {

class CaveMap;
class CaveViewport;
class Dialogs;
class DogPanel;
class MIDISynth;
class MessageBar;
class RandomSource;
class RecordStore;
class StartPanel;
class StatusRow;

// What the window plays: a game of a collection or game file, a replay of a recording, or a test play of the cave
// editor's cave.
enum class PlayMode { Game, Replay, TestPlay };

// What the window is given by whoever creates it.
struct HraServices {
    Dialogs& dialogs;
    MIDISynth& midi;
    RandomSource& random;
    const Edition& edition;
    QString programFolder; // where recordings are saved first; empty: the executable's folder
    int cellSize = 0;      // 0: chosen from the screen
    // The player's additions, in the edition that has them: their keys (null: the game's own), their records
    // (null: none kept) and the settings file the zoom is remembered in (empty: not remembered).
    const KeyBindings* keyBindings = nullptr;
    RecordStore* records = nullptr;
    QString settingsFile = {};
};

class Hra final : public QWidget, private GameView {
    Q_OBJECT

public:
    explicit Hra(const HraServices& services, QWidget* parent = nullptr);
    ~Hra() override;

    // --- what the windows that start play call ---

    PlayMode playMode() const { return m_mode; }
    // In a game the collection's or game file's path, in a replay the recording's path.
    const QString& fileName() const { return FileName; }
    // The cave a game plays.
    int cave() const { return Cave; }
    // The player's points, carried from cave to cave. Wider than the 16 bits they once had, so that they never
    // wrap around.
    long long Body() const;
    void setBody(long long points);

    // A game: the collection, its starting cave and starting points.
    void startGame(const QString& collectionPath, int cave, long long points);
    // A replay of the recording file.
    void startReplay(const QString& recordingPath);
    // Test play of a cave line from the cave editor.
    void startTestPlay(const std::string& caveLine);
    // A replay the cave editor asks for (a solution it found): played as any replay, but its end hands back to
    // the cave editor (testPlayEnded), not to the start window.
    void startEditorReplay(const QString& recordingPath);
    // The collection's name as the start window lists it (the title of the final congratulation).
    void setCollectionTitle(const QString& title) { m_collectionTitle = title; }

    void ShowMessage(const QString& text, const QColor& colour);

    // The menu's "Restartovat hru" (also Ctrl+R) and "Opravdu skončit!".
    void restart();
    void endGame();
    // The buttons Start and "RESTARTOVAT"; "Konec" and the close box open the window menu at the pointer.
    void clickStart();
    void clickRestartButton();
    void openWindowMenu(const QPoint& globalPosition);
    // The MENU button of the editions that have one in place of "RESTARTOVAT": the window menu below it, its
    // restart item set up for the points and the mode first.
    void clickMenuButton();

    // --- the player's additions (hra_player.cpp) ---

    // A gamepad's control standing for an input went down or up; any button of a pad was pressed.
    void takeGamepadInput(int control, GameInput input, bool down);
    void takeGamepadButton();
    // The map: the whole cave in the viewport, the game paused.
    void openMap();
    void closeMap();
    bool mapOpen() const;
    // One step up (+1) or down (-1) the zoom ladder; the window resizes around the 19 x 11 cells.
    void zoom(int steps);
    // The count-down at the exit pays the seconds left at once.
    void payCountdownAtOnce();

    // The timers' handlers; the tests call them directly instead of waiting.
    void tmrHraTimer();
    void tmrSecondsTimer();
    void tmrMsgTimer();

    // --- for the tests and the benchmark ---
    Engine& engine() { return m_engine; }
    QtKeyState& keys() { return m_keys; }
    int cellSize() const { return m_layout.cell; }
    bool tickRunning() const { return m_tmrHra.isRunning(); }
    bool tickFiring() const { return m_tmrHra.isFiring(); }
    bool countdownRunning() const { return m_tmrSeconds.isRunning(); }
    bool messageTimerRunning() const { return m_tmrMsg.isRunning(); }
    QMenu* windowMenu() const { return m_popupM; }
    QAction* restartItem() const { return m_restartItem; }
    const CavePicture& cavePicture() const { return m_picture; }
    const SpriteCache& sprites() const { return m_sprites; }
    SpriteId slotPicture(int slot) const { return m_slots.picture(slot); }
    CaveViewport* viewport() const { return m_viewport; }
    DogPanel* dogPanel() const { return m_dogPanel; }
    int bonusPerSecond() const { return m_engine.countdownBonus(); }
    CaveMap* caveMap() const { return m_map; }
    QLabel* recordLabel() const { return m_lblRekord; }

signals:
    // Test play: a restart asks the cave editor to start the test again.
    void HraRest();
    // Test play, or a replay the cave editor started, was ended: the cave editor shows again.
    void testPlayEnded();
    // A game or a replay was ended: the start window shows again.
    void gameEnded();
    // The last cave of the collection was won and congratulated: the program ends.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // GameView: what the engine shows, plays and asks.
    void paintCell(int x, int y, int objectCode) override;
    void paintMagicWallOverlay(int x, int y, int frame) override;
    void setSpriteFrame(int slot, int frame) override;
    void setDogPicture(DogPicture picture, int dogNumber) override;
    void loadTileSet(int tileSet) override;
    void showCaveInfo(const std::string& name, const std::string& description) override;
    void setCaveSize(int width, int height) override;
    void moveCavePicture(int left, int top) override;
    void showMessage(const std::string& text, Colour colour) override;
    void showCounter(Counter counter, int value) override;
    void noteOn(int note, int velocity) override;
    void noteOff(int note) override;
    void silenceNotes() override;
    void hideDogPanel() override;
    void showDogPanel(int dogCount) override;
    void paintDogPanel(int position, PanelPicture picture, int dogNumber) override;
    void flashFrame() override;
    void shiftWindow(int dy) override;
    void setRestartPulse(int level, bool replay) override;
    void toggleRecordMark() override;
    void showPauseBox() override;
    void showWakeUpBox() override;
    std::string askComment(const std::string& defaultText) override;
    void showCommentTooLong(int excess) override;
    void winGame() override;

    // The game flow (hra_flow.cpp): a replay for the start window or for the cave editor, and the hand-back to
    // whichever asked for the play once it ends.
    void beginReplay(const QString& recordingPath, bool forCaveEditor);
    void handBack();

    // Building the window (hra.cpp).
    void buildWidgets();
    void buildMenu();
    void fitHeight();
    // Shows the window, maximised in the editions that open it so.
    void appear();
    // Where the frame stands: the top-left corner, or the middle of the width of a maximised window.
    QPoint frameHome() const;
    // The MENU button's restart item: its caption and whether it may be chosen now.
    void setUpRestartItem();
    void setRestartAreaColour(const QColor& colour);

    // Set-up around the engine's PaintCave (hra_flow.cpp): a game's cave, a test play's cave line, a replay's
    // recording; the end of a collection.
    // False when the file can no longer be read: the game was ended, back to the start window.
    bool OpenCave(int Numb);
    void PaintCave(const std::string& Komn);
    bool Replay();
    void TotalWinGame();
    void beginSetUp();
    void endSetUp();
    void WinGame();
    void finishCountdown();
    void closeReplayFile();

    // The player's additions (hra_player.cpp).
    void buildAdditions();
    void restoreZoom();
    // A key press of the game window that an addition takes (M, Escape, the zoom keys, Enter and Space during the
    // count-down); true when taken.
    bool takeAdditionKey(const QKeyEvent& event);
    bool takeAdditionWheel(const QWheelEvent& event);
    // A key reaches the game: through the player's keys where the edition has them.
    void routeKey(const QKeyEvent& event);
    // The window lost the keyboard (no key is down), or a menu or box takes it (no press waits either); the
    // player's keys and the pad let go as well.
    void releaseRoutedKeys();
    void forgetRoutedKeys();
    void applyCellSize(int cell);
    void showRecord();
    void offerRecord(int cave);
    bool recordsKept() const;

    // Recording (hra_recording.cpp).
    void saveRecording();

    // While the window menu or a modal box shows: no tick and no countdown step, and the keys released, since
    // the menu or box gets the keyboard and the game window would never see those keys go up.
    void holdForModal();
    void resumeAfterModal();
    class ModalPause {
    public:
        explicit ModalPause(Hra& hra) : m_hra(hra) { m_hra.holdForModal(); }
        ~ModalPause() { m_hra.resumeAfterModal(); }
        ModalPause(const ModalPause&) = delete;
        ModalPause& operator=(const ModalPause&) = delete;

    private:
        Hra& m_hra;
    };

    Dialogs& m_dialogs;
    MIDISynth& m_midi;
    const Edition& m_edition;
    QString m_programFolder;
    QString m_collectionTitle;

    PlayMode m_mode = PlayMode::Game;
    bool m_forCaveEditor = false; // test play, or a replay the cave editor started
    QString FileName;
    int Cave = 0;

    HraLayout m_layout;
    SpriteCache m_sprites;
    SpriteSlots m_slots;
    CavePicture m_picture;
    QtKeyState m_keys;
    Engine m_engine;
    std::optional<ReplayReader> m_replayReader;

    PausableTimer m_tmrHra;
    PausableTimer m_tmrSeconds;
    PausableTimer m_tmrMsg;

    QWidget* m_frame = nullptr;
    StatusRow* m_statusRow = nullptr;
    MessageBar* m_messageBar = nullptr;
    QWidget* m_picture7 = nullptr;
    QPushButton* m_command3 = nullptr;
    QPushButton* m_menuButton = nullptr;
    QAction* m_restartItem = nullptr;
    CaveViewport* m_viewport = nullptr;
    DogPanel* m_dogPanel = nullptr;
    StartPanel* m_startPanel = nullptr;
    QMenu* m_popupM = nullptr;

    // The player's additions.
    bool m_additions = false;
    std::optional<InputRouter> m_router;
    RecordStore* m_records = nullptr;
    QString m_settingsFile;
    CaveMap* m_map = nullptr;
    QLabel* m_lblRekord = nullptr;
    int m_engineCell = 0;      // the cell size the engine counts the view's pixels in (the first one)
    QPoint m_engineOrigin;     // where the engine last put the cave picture, in its pixels
    int m_screenCell = 0;      // the size the game picks for the screen
    int m_wheelTurn = 0;       // Ctrl with the wheel: the turn not yet made into a zoom step
    std::optional<int> m_recordDue; // the cave won in this tick: its record is offered at the tick's end
    bool m_countdownHushed = false; // the count-down is paid at once, without its beat
};

} // namespace zovuz
