// The game window as the older editions show it: the MENU button with its restart item, the start panel, the
// instant explosion's message, the 0.99 bonus per extra dog with its count-down, the messages on the cells of a
// 0.9 cave, and the final box when a game file has no next cave.

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave/game_file_writer.h"
#include "game/start_panel.h"
#include "game_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

// Rows carry pointers to the Edition objects returned by Edition::get, so that pointer type is
// registered for the data tables.
Q_DECLARE_METATYPE(const zovuz::Edition*)

namespace {

const Edition& edition0999 = Edition::get(EditionId::V0999);
const Edition& edition099 = Edition::get(EditionId::V099);
const Edition& edition09 = Edition::get(EditionId::V09);

// keys().press takes plain int codes rather than Qt::Key values. These two named codes are the
// only ones the walks below use.
constexpr int Left = 37, Right = 39;

// A cave whose exit opens in the first tick.
CaveRecord record(const std::vector<std::string>& rows, int time = 50)
{
    // Zero diamonds needed is what opens the exit in the first tick. The 50-second default limit
    // also sets how long the count-down runs in the tests that read lblCas.
    return test::caveRecord(rows, {.timeLimit = time, .diamondsNeeded = 0});
}

// The caves as the edition keeps them, cave n the n-th: a collection of 0.999, or a game file of 0.99 or 0.9
// (with the messages on the cells of each cave, in 0.9). Returns the file's path.
QString writeCaves(const HraRig& rig, const Edition& edition, const std::vector<GameFileCave>& caves)
{
    // Game-file editions get "hra.tap" and the others get "sada.tp". A failed write stops the
    // whole run through qFatal, since no test could go on without its file.
    const QString path = rig.folder.filePath(edition.readsGameFiles() ? "hra.tap" : "sada.tp");
    const std::string file = QFile::encodeName(path).toStdString();
    if (edition.readsGameFiles()) {
        if (!writeGameFile(file, {"Hra", {1}, caves}, edition.caveStore))
            qFatal("cannot write the game file");
        return path;
    }
    // Cave slots are filled from index 1, matching the cave number startGame takes, so the first
    // cave lands in caves[1]. Each line is written with or without slime, as the edition's cave
    // line has it.
    Collection collection = newCollection(edition.caveLineHasSlime);
    collection.caveCount = int(caves.size());
    for (std::size_t i = 0; i < caves.size(); ++i)
        collection.caves[i + 1] = CaveToLine(caves[i].cave, edition.caveLineHasSlime);
    if (!writeCollection(file, collection))
        qFatal("cannot write the collection");
    return path;
}

// A game of the edition on one cave, started with the points given.
void openGame(HraRig& rig, const Edition& edition, const std::vector<std::string>& rows, long long points)
{
    // Always cave 1, carrying no cell messages.
    rig.hra->startGame(writeCaves(rig, edition, {{record(rows), {}}}), 1, points);
}

// Holds the key for `ticks` ticks of the game.
void hold(const HraRig& rig, int key, int ticks)
{
    // The key goes through keys() directly, so no window activation or focus is needed. The extra
    // tick after the release lets the game take the key-up before the next walk starts.
    rig.hra->keys().press(key);
    rig.tick(ticks);
    rig.hra->keys().release(key);
    rig.tick();
}

} // namespace

class EditionHraTest : public QObject {
    Q_OBJECT

private slots:
    // Two rows per edition: 499 points gives the refusal caption and a disabled item, while 500,
    // the price named in the caption, enables it. A 0.999 test play gets the plain "Restartovat"
    // caption, enabled even at 0 points. Row names join the edition's toolName with the points.
    void menuButtonSetsUpItsRestartItem_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<bool>("testPlay");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        const QString costs = QString::fromUtf8("Restartovat komnatu (odečte 500 bodů)");
        const QString refused = QString::fromUtf8("Nelze restartovat, nemáš 500 bodů!");
        for (const Edition* edition : {&edition0999, &edition099, &edition09}) {
            const QByteArray name(edition->toolName.data(), qsizetype(edition->toolName.size()));
            QTest::newRow(name + " 499") << edition << false << 499 << refused << false;
            QTest::newRow(name + " 500") << edition << false << 500 << costs << true;
        }
        QTest::newRow("0.999 test play") << &edition0999 << true << 0 << QStringLiteral("Restartovat") << true;
    }

    void menuButtonSetsUpItsRestartItem()
    {
        QFETCH(const Edition*, edition);
        QFETCH(bool, testPlay);
        QFETCH(int, points);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        HraRig rig(32, *edition);
        if (testPlay)
            rig.hra->startTestPlay(CaveToLine(record({"1..T"}), false));
        else
            openGame(rig, *edition, {"1..T"}, points);

        QPushButton* menu = rig.button("cmdMenu");
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->text(), QStringLiteral("MENU"));
        // The message bar starts right of the button; there is no restart area.
        QVERIFY(rig.widget("Message1")->mapTo(rig.hra.get(), QPoint(0, 0)).x() > menu->geometry().right());
        QVERIFY(!rig.widget("Picture7")->isVisible());

        menu->click();
        QTRY_VERIFY(rig.hra->windowMenu()->isVisible());
        // The menu drops from the button's bottom-left corner, mapped to global coordinates.
        QCOMPARE(rig.hra->windowMenu()->pos(), menu->mapToGlobal(QPoint(0, menu->height())));
        QCOMPARE(rig.hra->restartItem()->text(), caption);
        QCOMPARE(rig.hra->restartItem()->isEnabled(), enabled);
        QVERIFY(rig.hra->restartItem()->shortcut().isEmpty());
        rig.hra->windowMenu()->hide();

        // The close box opens the same menu, its item set up the same way.
        rig.hra->restartItem()->setText(QString());
        rig.hra->close();
        QTRY_VERIFY(rig.hra->windowMenu()->isVisible());
        QCOMPARE(rig.hra->restartItem()->text(), caption);
        QCOMPARE(rig.hra->restartItem()->isEnabled(), enabled);
        rig.hra->windowMenu()->hide();
        QVERIFY(rig.hra->isVisible());
    }

    void ctrlRRestartsOnlyWhereTheRestartButtonIs_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<long long>("pointsAfter");
        // With 1000 points, only the 0.9999 row loses the 500-point price. The older editions keep
        // 1000, so Ctrl+R does nothing there, and the last check ties this to restartControl:
        // cmdMenu is absent exactly where restart is a button.
        QTest::newRow("0.9999") << &Edition::current() << 500LL;
        QTest::newRow("0.999") << &edition0999 << 1000LL;
        QTest::newRow("0.99") << &edition099 << 1000LL;
    }

    void ctrlRRestartsOnlyWhereTheRestartButtonIs()
    {
        QFETCH(const Edition*, edition);
        QFETCH(long long, pointsAfter);
        HraRig rig(32, *edition);
        openGame(rig, *edition, {"1..T"}, 1000);
        rig.hra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.hra.get()));
        // The click goes to the focus widget of the active window, the path a real key press takes
        // to a shortcut.
        QTest::keyClick(rig.hra->focusWidget(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(rig.hra->Body(), pointsAfter);
        QCOMPARE(rig.button("cmdMenu") == nullptr, edition->restartControl == RestartControl::Button);
    }

    void choosingTheItemRestartsForItsPrice()
    {
        // Exactly 500 points pays the price, leaving 0, which lblBody shows with four digits. The
        // restart keeps cave 1, shows the start panel (Picture5) again and puts the dog back at
        // its start.
        HraRig rig(32, edition099);
        openGame(rig, edition099, {"1..T"}, 500);
        rig.start();
        hold(rig, Right, 1);
        QVERIFY(rig.dog() != QPoint(0, 0));

        rig.button("cmdMenu")->click();
        rig.hra->restartItem()->trigger();
        rig.hra->windowMenu()->hide();
        QCOMPARE(rig.hra->Body(), 0);
        QCOMPARE(rig.text("lblBody"), QStringLiteral("0000"));
        // The same cave again, waiting for Start.
        QCOMPARE(rig.hra->cave(), 1);
        QVERIFY(rig.widget("Picture5")->isVisible());
        QCOMPARE(rig.dog(), QPoint(0, 0));
    }

    // In test play the item emits HraRest once, asking for the test again, and drops the 40 points
    // set here to 0.
    void choosingTheItemInTestPlayAsksForTheTestAgain()
    {
        HraRig rig(32, edition0999);
        rig.hra->startTestPlay(CaveToLine(record({"1..T"}), false));
        rig.start();
        rig.hra->setBody(40);
        QSignalSpy again(rig.hra.get(), &Hra::HraRest);
        rig.button("cmdMenu")->click();
        rig.hra->restartItem()->trigger();
        rig.hra->windowMenu()->hide();
        QCOMPARE(again.count(), 1);
        QCOMPARE(rig.hra->Body(), 0);
    }

    void startPanelLooksAsItsEditionHasIt_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<bool>("konec");
        QTest::addColumn<bool>("recordBox");
        // Only 0.999 has the spaced "S T A R T" caption and no Command2 button, and only the
        // current edition shows the chkRec box.
        QTest::newRow("0.9999") << &Edition::current() << QStringLiteral("    Start") << true << true;
        QTest::newRow("0.999") << &edition0999 << QStringLiteral("S T A R T") << false << false;
        QTest::newRow("0.99") << &edition099 << QStringLiteral("    Start") << true << false;
        QTest::newRow("0.9") << &edition09 << QStringLiteral("    Start") << true << false;
    }

    void startPanelLooksAsItsEditionHasIt()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, startCaption);
        QFETCH(bool, konec);
        QFETCH(bool, recordBox);
        HraRig rig(32, *edition);
        openGame(rig, *edition, {"1..T"}, 1000);
        QCOMPARE(rig.button("Command1")->text(), startCaption);
        QVERIFY(rig.button("Command1")->isVisible());
        QCOMPARE(rig.button("Command2")->isVisible(), konec);
        QCOMPARE(rig.hra->findChild<QToolButton*>(QStringLiteral("chkRec"))->isVisible(), recordBox);
        // The picture behind the panel shows through where the panel has it.
        const QImage panel = rig.widget("Picture5")->grab().toImage();
        const QColor middle = panel.pixelColor(panel.width() / 2, panel.height() - 20);
        QCOMPARE(middle != QColor(160, 160, 160), edition->startPanelPicture);
    }

    void instantExplosionWritesItsResultAndSaysTheDogDied_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("message");
        QTest::newRow("0.999") << &edition0999 << QString::fromUtf8("Zovuz byl zabit.");
        // 0.99 says so only for a dog crushed by a falling object.
        QTest::newRow("0.99") << &edition099 << QString();
    }

    void instantExplosionWritesItsResultAndSaysTheDogDied()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, message);
        HraRig rig(32, *edition);
        // The firefly, walled in, touches the dog: both go up at once, and the block around the firefly (walls
        // included) is empty in the same tick, with no explosion stages. The exit stays shut, and quiet.
        GameFileCave cave{record({".XXX", ".1FX", ".XXX", "...T"}), {}};
        cave.cave.DiamondsNeeded = 1;
        rig.hra->startGame(writeCaves(rig, *edition, {cave}), 1, 1000);
        rig.start();
        // The bar is emptied before the tick so that any text in it comes from this explosion. The
        // 0.99 row expects it still empty.
        rig.hra->ShowMessage(QString(), Qt::black);
        rig.tick();

        const PlayField& f = rig.hra->engine().field();
        for (int y = 0; y <= 2; ++y)
            for (int x = 0; x <= 3; ++x)
                QCOMPARE(int(f.obj(x, y)), Obj::Empty);
        QCOMPARE(int(f.obj(3, 3)), Obj::Exit);
        QCOMPARE(rig.message(), message);
        if (!message.isEmpty())
            QCOMPARE(rig.messageColour(), QColor(Qt::white));
    }

    void extraDogsPayTheirBonusAndTheCountDownPaysOnePointASecond()
    {
        HraRig rig(32, edition099);
        // Dog 1 stands beside the exit at (1, 0) and dog 2 is below it, so one step right finishes
        // the cave and starts the count-down.
        openGame(rig, edition099, {"1T..", "2..."}, 1500);
        rig.start();
        QCOMPARE(rig.message(), QString::fromUtf8("Narodilo se pár Zovuzů."));
        hold(rig, Right, 1);
        QVERIFY(rig.hra->countdownRunning());
        // 125 points for the dog that did not need to reach the exit, shown with four digits at once.
        QCOMPARE(rig.hra->Body(), 1625);
        QCOMPARE(rig.text("lblBody"), QStringLiteral("1625"));

        // Each tmrSecondsTimer call moves one second into the points until countdownRunning turns
        // false, with 200 calls as a guard. oddBefore counts the steps that start from odd points;
        // starting from 1625, the first step shows 1626 and the parity then alternates.
        const int secondsLeft = rig.text("lblCas").toInt();
        QVERIFY(secondsLeft > 40);
        rig.output.clear();
        QStringList shown;
        int beats = 0;
        int oddBefore = 0;
        for (int step = 0; step < 200 && rig.hra->countdownRunning(); ++step) {
            oddBefore += rig.hra->Body() % 2 != 0 ? 1 : 0;
            rig.hra->tmrSecondsTimer();
            shown << rig.text("lblBody");
        }
        for (const MidiMessage& m : rig.output.messages())
            beats += m == MidiMessage{0x99, 62, 95} ? 1 : 0;
        // A point a second, whatever the number of dogs; the drum beats on the steps that start from odd points.
        QCOMPARE(rig.hra->Body(), 1625 + secondsLeft);
        QCOMPARE(shown.first(), QStringLiteral("1626"));
        QCOMPARE(rig.text("lblCas"), QStringLiteral("000"));
        QCOMPARE(beats, oddBefore);
        QVERIFY(beats > 0);
    }

    void countDownBeatsAsItsEditionHasIt_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<int>("note");
        // The current edition beats with note 60 on every step. 0.999 beats with note 62 when the
        // time left after the step is even, and 0.99 with note 62 when the points before the step
        // were odd. Only the first message of each step is checked, after the output is cleared.
        QTest::newRow("0.9999 every step") << &Edition::current() << 60;
        QTest::newRow("0.999 even time after the step") << &edition0999 << 62;
        QTest::newRow("0.99 odd points before the step") << &edition099 << 62;
    }

    void countDownBeatsAsItsEditionHasIt()
    {
        QFETCH(const Edition*, edition);
        QFETCH(int, note);
        HraRig rig(32, *edition);
        // Starting from 1001 points gives the odd-points rule a beat on its first step.
        openGame(rig, *edition, {"1T.."}, 1001);
        rig.start();
        hold(rig, Right, 1);
        QVERIFY(rig.hra->countdownRunning());
        int steps = 0;
        for (; steps < 200 && rig.hra->countdownRunning(); ++steps) {
            const long long pointsBefore = rig.hra->Body();
            rig.output.clear();
            rig.hra->tmrSecondsTimer();
            const int timeAfter = rig.text("lblCas").toInt();
            bool expected = true;
            if (edition->countdownBeat == CountdownBeat::TimeLeftEven)
                expected = timeAfter % 2 == 0;
            else if (edition->countdownBeat == CountdownBeat::PointsBeforeOdd)
                expected = pointsBefore % 2 != 0;
            const bool beat = !rig.output.messages().empty() && rig.output.messages().front() ==
                                                                     MidiMessage{0x99, note, 95};
            QVERIFY2(beat == expected, qPrintable(QStringLiteral("step %1").arg(steps)));
        }
        // More than 40 steps means the 50-second limit really ran down through the loop, so each
        // rule was checked many times.
        QVERIFY(steps > 40);
    }

    void firstEditionIsSilent()
    {
        // 0.9 never opens the output and sends nothing. With the 50-second limit, the count-down
        // adds 49 points here.
        HraRig rig(32, edition09);
        openGame(rig, edition09, {"1T.."}, 1500);
        rig.start();
        hold(rig, Right, 1);
        for (int step = 0; step < 200 && rig.hra->countdownRunning(); ++step)
            rig.hra->tmrSecondsTimer();
        QCOMPARE(rig.hra->Body(), 1500 + 49);
        QCOMPARE(rig.output.opens(), 0);
        QVERIFY(rig.output.messages().empty());
    }

    void messagesOnCellsShowOnceOrEveryTime()
    {
        HraRig rig(32, edition09);
        GameFileCave cave{record({"1.....", "......"}), {}};
        // The cell at (1, 0) speaks once and the one at (2, 0) every time. The steps go right to
        // 1, 2 and 3, left to 2 and 1, then right to 2; the second visit to (1, 0) stays silent,
        // while every visit to (2, 0) shows its text.
        cave.messages = {{1, 0, false, utf8ToCp1250("Jen jednou.")}, {2, 0, true, utf8ToCp1250("Pokaždé.")}};
        rig.hra->startGame(writeCaves(rig, edition09, {cave}), 1, 1500);
        rig.start();

        // Walks right over both cells, back, and right again; the bar is emptied before each step.
        const struct {
            int key;
            int x;
            const char* message;
        } steps[] = {{Right, 1, "Jen jednou."}, {Right, 2, "Pokaždé."}, {Right, 3, ""}, {Left, 2, "Pokaždé."},
                     {Left, 1, ""},            {Right, 2, "Pokaždé."}};
        for (const auto& step : steps) {
            rig.hra->ShowMessage(QString(), Qt::black);
            hold(rig, step.key, 1);
            QCOMPARE(rig.dog().x(), step.x);
            QCOMPARE(rig.message(), QString::fromUtf8(step.message));
            if (*step.message != '\0')
                QCOMPARE(rig.messageColour(), QColor(127, 255, 255));
        }
    }

    void gameFileWithoutTheNextCaveEndsWithTheFinalBox_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::newRow("0.99") << &edition099;
        QTest::newRow("0.9") << &edition09;
    }

    void gameFileWithoutTheNextCaveEndsWithTheFinalBox()
    {
        QFETCH(const Edition*, edition);
        HraRig rig(32, *edition);
        // The file holds cave 1 only: the search for cave 2 meets the end marker.
        openGame(rig, *edition, {"1T.."}, 1500);
        QSignalSpy ended(rig.hra.get(), &Hra::programEndRequested);
        rig.start();
        hold(rig, Right, 1);
        for (int step = 0; step < 200 && rig.hra->countdownRunning(); ++step)
            rig.hra->tmrSecondsTimer();

        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QString::fromUtf8("Vyhrál jsi, gratuluji.\nNavštiv https://zovuz.cz/, kde určitě "
                                                  "najdeš novou verzi."));
        QCOMPARE(boxes[0].icon, MessageIcon::Information);
        QCOMPARE(ended.count(), 1);
    }
};

// QTEST_MAIN supplies the application and runs every slot; the moc include builds the meta-object
// code for this class, which is declared in the .cpp file itself.
QTEST_MAIN(EditionHraTest)
#include "edition_hra_test.moc"
