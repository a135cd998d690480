// What the edition with the player's additions adds to the game window, on the real window: the map, zoom, the
// player's keys and a gamepad driving the game, Escape for the window menu, the quick count-down and records.
// The older editions' windows stay as they were.

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>
#include <QtTest>

#include <sstream>

#include "editions/edition.h"
#include "game/cave_map.h"
#include "game/cave_viewport.h"
#include "game/cell_zoom.h"
#include "game/hra_layout.h"
#include "game_fixture.h"
#include "player/qt_keys.h"
#include "player/record_store.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

// A cave whose exit opens in the first tick.
CaveDrawing cave(std::vector<std::string> rows, int time = 150)
{
    return {std::move(rows), {.timeLimit = time, .diamondsNeeded = 0}};
}

// A cave of `width` x `height` cells inside a steel wall, the dog at (dogX, dogY), the rest empty.
CaveDrawing boxedCave(int width, int height, int dogX, int dogY)
{
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (int x = 0; x < width; ++x)
        rows.front()[static_cast<std::size_t>(x)] = rows.back()[static_cast<std::size_t>(x)] = 'W';
    for (auto& row : rows)
        row.front() = row.back() = 'W';
    rows[static_cast<std::size_t>(dogY)][static_cast<std::size_t>(dogX)] = '1';
    return cave(rows);
}

// The game window with the player's additions wired: keys, records and settings in a temporary folder.
struct AdditionsRig : HraRig {
    explicit AdditionsRig(int cellSize = 32) : HraRig(cellSize) { rebuild(cellSize); }

    KeyBindings keys = makeKeyBindings();
    std::ostringstream errors;
    RecordStore records{(folder.path() + QStringLiteral("/data/rekordy.txt")).toStdString(), errors};
    QString settings = folder.path() + QStringLiteral("/config/zovuz.ini");

    // A new window over the same keys, records and settings, as the next start of the program builds it.
    void rebuild(int cellSize = 32)
    {
        hra = std::make_unique<Hra>(HraServices{.dialogs = dialogs,
                                                .midi = midi,
                                                .random = random,
                                                .edition = Edition::current(),
                                                .programFolder = folder.path(),
                                                .cellSize = cellSize,
                                                .keyBindings = &keys,
                                                .records = &records,
                                                .settingsFile = settings});
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(hra.get(), key, modifiers);
    }
    // Wins cave 1 of `path` by walking right into the exit next to the dog.
    void winByWalkingRight(const QString& path, long long points = 1000) const
    {
        hra->startGame(path, 1, points);
        start();
        QTest::keyPress(hra.get(), Qt::Key_Right);
        tick();
        QTest::keyRelease(hra.get(), Qt::Key_Right);
    }
};

std::vector<int> ladder(int screenCell)
{
    return zoomLadder(screenCell, QGuiApplication::primaryScreen()->availableGeometry().size());
}

} // namespace

namespace zovuz {
char* toString(const CaveBest& best)
{
    return QTest::toString(QStringLiteral("%1 bodů, %2 desetin").arg(best.points).arg(best.tenths));
}
char* toString(const std::optional<CaveBest>& best)
{
    return best ? toString(*best) : QTest::toString(QStringLiteral("žádný"));
}
} // namespace zovuz

class PlayerAdditionsTest : public QObject {
    Q_OBJECT

private slots:
    void theMapShowsTheWholeCaveWithTheViewFramed_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("dogX");
        QTest::addColumn<int>("dogY");
        QTest::newRow("19 x 11") << 19 << 11 << 3 << 3;
        QTest::newRow("40 x 22, the dog in the middle") << 40 << 22 << 20 << 11;
        QTest::newRow("81 x 51, the dog at the bottom right") << 81 << 51 << 78 << 48;
        QTest::newRow("81 x 11") << 81 << 11 << 2 << 5;
        QTest::newRow("19 x 51") << 19 << 51 << 9 << 40;
    }

    void theMapShowsTheWholeCaveWithTheViewFramed()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, dogX);
        QFETCH(int, dogY);
        AdditionsRig rig;
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {boxedCave(width, height, dogX, dogY)}), 1, 0);
        rig.start();
        rig.tick(2);
        QVERIFY(rig.hra->tickFiring());

        rig.key(Qt::Key_M);
        QVERIFY(rig.hra->mapOpen());
        CaveMap& map = *rig.hra->caveMap();
        QVERIFY(map.isVisible());
        // The map covers the viewport's inside, and the whole cave fits in it at the largest whole cell.
        const int inside = 32 * 19;
        QCOMPARE(map.size(), QSize(inside, 32 * 11));
        const int expectedCell = std::min({32, inside / width, 32 * 11 / height});
        QCOMPARE(map.mapCell(), expectedCell);
        QCOMPARE(map.caveArea().size(), QSize(width, height) * expectedCell);
        QVERIFY(map.rect().contains(map.caveArea()));

        // The frame is the normal view: the cells the viewport shows, scaled.
        const QPoint origin = rig.hra->viewport()->picturePosition();
        const QRect viewCells(QPoint(-origin.x() / 32, -origin.y() / 32), QSize(19, 11));
        QCOMPARE(map.viewFrame(),
                 QRect(map.caveArea().topLeft() + viewCells.topLeft() * expectedCell, viewCells.size() * expectedCell)
                     .intersected(map.caveArea()));
        QVERIFY(map.viewFrame().contains(map.caveArea().topLeft() + QPoint(dogX, dogY) * expectedCell));

        // Drawn live from the cave: the steel corner shows, an empty cell is black, the frame is on the view.
        const QImage shot = map.grab().toImage();
        const QPoint corner = map.caveArea().topLeft() + QPoint(expectedCell / 2, expectedCell / 2);
        QVERIFY(shot.pixelColor(corner) != QColor(Qt::black));
        const QPoint empty = map.caveArea().topLeft() + QPoint(width / 2, height - 2) * expectedCell
                             + QPoint(expectedCell / 2, expectedCell / 2);
        if (!map.viewFrame().adjusted(-2, -2, 2, 2).contains(empty) && QPoint(width / 2, height - 2) != QPoint(dogX, dogY))
            QCOMPARE(shot.pixelColor(empty), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(map.viewFrame().topLeft() + QPoint(0, map.viewFrame().height() / 2)),
                 CaveMap::FrameColour);

        // Paused: no tick fires, and M closes the map and lets the game go on.
        QVERIFY(!rig.hra->tickFiring());
        QVERIFY(rig.hra->tickRunning());
        rig.key(Qt::Key_M);
        QVERIFY(!rig.hra->mapOpen());
        QVERIFY(rig.hra->tickFiring());
    }

    void theMapTakesNoKeysAndEscapeClosesIt()
    {
        AdditionsRig rig;
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {boxedCave(30, 12, 3, 3)}), 1, 0);
        rig.start();
        rig.key(Qt::Key_M);
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.key(Qt::Key_Escape);
        QVERIFY(!rig.hra->mapOpen());
        QVERIFY(!rig.hra->windowMenu()->isVisible()) ;
        // The arrow pressed while the map was open never reached the game.
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(3, 3));
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
    }

    void theMapWaitsForTheCaveToStart()
    {
        AdditionsRig rig;
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {boxedCave(30, 12, 3, 3)}), 1, 0);
        rig.key(Qt::Key_M);
        QVERIFY(!rig.hra->mapOpen());
    }

    void zoomChangesTheCellsAndTheWindowAndIsRemembered()
    {
        AdditionsRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {boxedCave(40, 20, 30, 15)});
        rig.hra->startGame(path, 1, 0);
        rig.start();
        const QPoint cellsBefore = rig.hra->viewport()->picturePosition() / 32;
        const std::vector<int> sizes = ladder(32);
        const int smaller = zoomedCellSize(sizes, 32, -1);
        QVERIFY(smaller < 32);

        rig.key(Qt::Key_Minus);
        QCOMPARE(rig.hra->cellSize(), smaller);
        QCOMPARE(rig.hra->viewport()->size(), QSize(19 * smaller + 4, 11 * smaller + 4));
        QCOMPARE(rig.hra->size(), HraLayout(smaller).windowSize(false));
        // The view shows the same cells.
        QCOMPARE(rig.hra->viewport()->picturePosition(), cellsBefore * smaller);
        QCOMPARE(rig.hra->viewport()->picturePosition() / smaller, cellsBefore);
        QCOMPARE(QSettings(rig.settings, QSettings::IniFormat).value(QStringLiteral("okno/velikost_policka")).toInt(),
                 smaller);

        // The keypad's plus, and Ctrl with the wheel, go the other way; the wheel a notch at a time.
        rig.key(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(rig.hra->cellSize(), 32);
        QWheelEvent halfNotch(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 60), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(rig.hra->viewport(), &halfNotch);
        QCOMPARE(rig.hra->cellSize(), 32);
        QApplication::sendEvent(rig.hra->viewport(), &halfNotch);
        QCOMPARE(rig.hra->cellSize(), zoomedCellSize(sizes, 32, 1));

        // The next window starts at the size chosen last; the engine's view is the same cells.
        rig.key(Qt::Key_Minus);
        rig.key(Qt::Key_Minus);
        const int chosen = rig.hra->cellSize();
        rig.rebuild();
        QCOMPARE(rig.hra->cellSize(), chosen);
        rig.hra->startGame(path, 1, 0);
        rig.start();
        QCOMPARE(rig.hra->viewport()->picturePosition(), cellsBefore * chosen);
    }

    void withoutZoomingTheSizeIsTheGamesOwnAndNothingIsWritten()
    {
        AdditionsRig rig(50);
        QCOMPARE(rig.hra->cellSize(), 50);
        QCOMPARE(rig.hra->size(), HraLayout(50).windowSize(false));
        QVERIFY(!QFile::exists(rig.settings));
    }

    void zoomStopsAtTheEndsOfTheLadder()
    {
        AdditionsRig rig;
        const std::vector<int> sizes = ladder(32);
        for (std::size_t i = 0; i < sizes.size() + 2; ++i)
            rig.key(Qt::Key_Minus);
        QCOMPARE(rig.hra->cellSize(), sizes.front());
        QCOMPARE(sizes.front(), ReadableCellSize);
        for (std::size_t i = 0; i < sizes.size() + 2; ++i)
            rig.key(Qt::Key_Equal);
        QCOMPARE(rig.hra->cellSize(), sizes.back());
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(rig.hra->width() + WindowDecoration.width() <= screen.width());
    }

    void remappedKeysAndAGamepadDriveTheGameAsTheArrowsDo()
    {
        // The same walk three times: with the arrows, with keys of the player's own, with a gamepad. The
        // recordings come out the same, as the game sees the same codes.
        std::vector<std::string> recordings;
        for (int way = 0; way < 3; ++way) {
            AdditionsRig rig;
            if (way == 1) {
                QVERIFY(!rig.keys.replace(GameInput::Right, Qt::Key_D));
                QVERIFY(!rig.keys.replace(GameInput::Act, Qt::Key_J));
            }
            rig.hra->startGame(writeCollectionFile(rig.folder.path(), {boxedCave(12, 6, 2, 2)}), 1, 0);
            rig.start();
            // Right, or acting in place, held down or let go.
            const auto hold = [&](GameInput input, bool down) {
                const bool right = input == GameInput::Right;
                if (way == 2) {
                    rig.hra->takeGamepadInput(right ? 1 : 2, input, down);
                    return;
                }
                const Qt::Key key = way == 0 ? (right ? Qt::Key_Right : Qt::Key_Shift) : (right ? Qt::Key_D : Qt::Key_J);
                down ? QTest::keyPress(rig.hra.get(), key) : QTest::keyRelease(rig.hra.get(), key);
            };
            hold(GameInput::Right, true);
            rig.tick(3);
            hold(GameInput::Right, false);
            rig.tick();
            QCOMPARE(rig.dog(), QPoint(5, 2));
            hold(GameInput::Act, true);
            hold(GameInput::Right, true);
            rig.tick(2);
            QCOMPARE(rig.dog(), QPoint(5, 2)); // acting in place: no step
            hold(GameInput::Right, false);
            hold(GameInput::Act, false);
            rig.tick();
            recordings.push_back(rig.hra->engine().RecordBuffer());
        }
        QCOMPARE(recordings[1], recordings[0]);
        QCOMPARE(recordings[2], recordings[0]);
    }

    void aFreedGameKeyNoLongerMovesTheDog()
    {
        AdditionsRig rig;
        QVERIFY(!rig.keys.replace(GameInput::Right, Qt::Key_D));
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {boxedCave(12, 6, 2, 2)}), 1, 0);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick(2);
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
        QCOMPARE(rig.dog(), QPoint(2, 2));
    }

    void escapeOpensTheWindowMenu()
    {
        AdditionsRig rig;
        rig.hra->show();
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {boxedCave(12, 6, 2, 2)}), 1, 0);
        rig.key(Qt::Key_Escape);
        QVERIFY(rig.hra->windowMenu()->isVisible());
        rig.hra->windowMenu()->hide();
        rig.start();
        rig.key(Qt::Key_Escape);
        QVERIFY(rig.hra->windowMenu()->isVisible());
        QVERIFY(!rig.hra->tickFiring());
        rig.hra->windowMenu()->hide();
        QVERIFY(rig.hra->tickFiring());
    }

    void theQuickCountdownPaysWhatTheSlowOnePays_data()
    {
        QTest::addColumn<int>("way"); // 0 Enter, 1 Space, 2 a gamepad's button
        QTest::newRow("Enter") << 0;
        QTest::newRow("Space") << 1;
        QTest::newRow("gamepad") << 2;
    }

    void theQuickCountdownPaysWhatTheSlowOnePays()
    {
        QFETCH(int, way);
        const std::vector<CaveDrawing> caves{cave({"1T..", "2.3."}, 43), cave({"1...."})};
        HraRig slow;
        slow.hra->startGame(writeCollectionFile(slow.folder.path(), caves), 1, 1000);
        slow.start();
        QTest::keyPress(slow.hra.get(), Qt::Key_Right);
        slow.tick();
        while (slow.hra->countdownRunning())
            slow.hra->tmrSecondsTimer();

        AdditionsRig quick;
        quick.winByWalkingRight(writeCollectionFile(quick.folder.path(), caves));
        QVERIFY(quick.hra->countdownRunning());
        quick.hra->tmrSecondsTimer(); // a beat of the slow one first
        quick.output.clear();
        if (way == 0)
            quick.key(Qt::Key_Return);
        else if (way == 1)
            quick.key(Qt::Key_Space);
        else
            quick.hra->takeGamepadButton();
        QVERIFY(!quick.hra->countdownRunning());
        QCOMPARE(quick.hra->Body(), slow.hra->Body());
        QCOMPARE(quick.hra->Body(), 1126);
        QCOMPARE(quick.text("lblNumb"), QStringLiteral("2"));
        QCOMPARE(quick.text("lblBody"), slow.text("lblBody"));
        // The beat is skipped.
        QVERIFY(quick.output.messages().empty());
    }

    void recordsAreKeptShownAndBeaten()
    {
        AdditionsRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1T..", "2.3."}, 43), cave({"1...."})});
        rig.winByWalkingRight(path, 1000);
        QCOMPARE(rig.message(), QStringLiteral("Nový rekord!"));
        QCOMPARE(rig.messageColour(), QColor(255, 215, 0));
        rig.hra->payCountdownAtOnce();
        // 1000 points and 42 seconds of 3 dogs; one tick of the clock.
        QCOMPARE(rig.records.best("sada.tp", 1), (CaveBest{1126, 1}));
        QCOMPARE(rig.hra->cave(), 2);

        // The cave again: its start panel names the record to beat.
        rig.hra->show();
        rig.hra->startGame(path, 1, 500);
        QVERIFY(rig.hra->recordLabel()->isVisible());
        QCOMPARE(rig.hra->recordLabel()->text(), QStringLiteral("Rekord: 1126 bodů, nejrychleji 0,1 s"));
        // A cave without a record shows none.
        rig.hra->startGame(path, 2, 500);
        QVERIFY(!rig.hra->recordLabel()->isVisible());

        // Fewer points beat nothing: no news.
        rig.hra->startGame(path, 1, 500);
        rig.start();
        QVERIFY(!rig.hra->recordLabel()->isVisible());
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
        QVERIFY(rig.hra->engine().won());
        QVERIFY(rig.message() != QStringLiteral("Nový rekord!"));
        rig.hra->payCountdownAtOnce();
        QCOMPARE(rig.records.best("sada.tp", 1), (CaveBest{1126, 1}));
        // Kept in the file for the next start.
        QCOMPARE(RecordStore(rig.records.file(), rig.errors).best("sada.tp", 1), (CaveBest{1126, 1}));
    }

    void replaysAndTestPlayNeverSetARecord()
    {
        AdditionsRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1T.."}, 43)});
        const QString recording = rig.folder.path() + QStringLiteral("/hra.tpr");
        rig.dialogs.answerFile(recording);
        rig.hra->startGame(path, 1, 0);
        static_cast<QAbstractButton*>(rig.widget("chkRec"))->setChecked(true);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
        QVERIFY(QFile::exists(recording));
        rig.hra->payCountdownAtOnce();

        // A fresh store, then a replay of that game and a test play of the cave, both won.
        AdditionsRig fresh;
        fresh.hra->startReplay(recording);
        fresh.start();
        for (int i = 0; i < 5 && fresh.hra->tickRunning(); ++i)
            fresh.tick();
        QVERIFY(fresh.hra->engine().won());
        QVERIFY(fresh.message() != QStringLiteral("Nový rekord!"));
        fresh.hra->payCountdownAtOnce();
        fresh.hra->startTestPlay(caveLine(cave({"1T.."}, 43)));
        QVERIFY(!fresh.hra->recordLabel()->isVisible());
        fresh.start();
        QTest::keyPress(fresh.hra.get(), Qt::Key_Right);
        fresh.tick();
        QVERIFY(fresh.hra->engine().won());
        QVERIFY(fresh.message() != QStringLiteral("Nový rekord!"));
        fresh.hra->payCountdownAtOnce();
        QVERIFY(!fresh.records.best("sada.tp", 1));
        QVERIFY(!fresh.records.best("hra.tpr", 1));
        QVERIFY(!QFile::exists(QString::fromStdString(fresh.records.file().string())));
    }

    void olderEditionsHaveNoneOfIt()
    {
        const Edition& old = Edition::get(EditionId::V0999);
        HraRig rig(32, old);
        rig.hra->show();
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {boxedCave(30, 12, 3, 3)}), 1, 1000);
        rig.start();
        const QSize size = rig.hra->size();
        for (Qt::Key key : {Qt::Key_M, Qt::Key_Escape, Qt::Key_Plus, Qt::Key_Minus})
            QTest::keyClick(rig.hra.get(), key);
        QVERIFY(!rig.hra->mapOpen());
        QVERIFY(!rig.hra->windowMenu()->isVisible());
        QCOMPARE(rig.hra->size(), size);
        QCOMPARE(rig.hra->cellSize(), 32);
        QVERIFY(rig.hra->tickFiring());
    }
};

QTEST_MAIN(PlayerAdditionsTest)
#include "player_additions_test.moc"
