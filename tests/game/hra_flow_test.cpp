// The flow of a game in the window: Start and its greeting, restarting, the win with its countdown and bonus,
// the next cave and the end of a collection, test play, the message timeout, the window menu and the pauses of
// the tick while a box is open.

#include <QMenu>
#include <QtTest>

#include "game_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

// A cave whose exit opens in the first tick.
CaveDrawing cave(std::vector<std::string> rows, int time = 150)
{
    // Time defaults to 150, which is the "150" that lblCas shows once a following cave built here
    // opens.
    return {std::move(rows), {.timeLimit = time, .diamondsNeeded = 0}};
}

// Dog 1 stands next to an exit that opens in the first tick; dogs 2 and 3 live elsewhere, and 3 comes last, so
// the cave is played with numbered dogs.
CaveDrawing threeDogsAtTheExit(int time)
{
    // Dog 1 is at (0, 0) with the exit at (1, 0), so one tick with Right held wins. time is the
    // limit whose remaining whole seconds the countdown pays.
    return cave({"1T..", "2.3."}, time);
}

MidiMessage noteOn(int note, int velocity)
{
    // Status 0x99 is a MIDI note-on and 0x89 a note-off, both on channel 10, the General MIDI
    // percussion channel.
    return {0x99, note, velocity};
}

MidiMessage noteOff(int note)
{
    return {0x89, note, 0};
}

// This is control change 120 on channel 10, which is All Sound Off in MIDI.
const MidiMessage SoundOff{0xB9, 120, 0};

} // namespace

class HraFlowTest : public QObject {
    Q_OBJECT

private slots:
    // The greeting follows Czech number agreement, with one form for a single dog, another for two
    // to four and a third from five up. The dog panel Psi shows only when several dogs are played.
    void startGreetsTheDogs_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<bool>("panel");
        QTest::newRow("one dog") << "1...." << QString::fromUtf8("Zovuz se narodil.") << false;
        QTest::newRow("three dogs") << "1.2.3" << QString::fromUtf8("Narodili se 3 Zovuzové") << true;
        QTest::newRow("four dogs") << "1234." << QString::fromUtf8("Narodili se 4 Zovuzové") << true;
        QTest::newRow("five dogs") << "12345" << QString::fromUtf8("Narodilo se 5 Zovuzů") << true;
        QTest::newRow("seven dogs") << "1234567" << QString::fromUtf8("Narodilo se 7 Zovuzů") << true;
        // Dog 1 comes last in reading order: played as a single dog although the cave holds two.
        QTest::newRow("dog 1 last") << "2..1." << QString::fromUtf8("Zovuz se narodil.") << false;
    }

    void startGreetsTheDogs()
    {
        QFETCH(QString, cells);
        QFETCH(QString, greeting);
        QFETCH(bool, panel);
        HraRig rig;
        // Test play takes the cave line directly, and the panel's visibility is checked when the
        // cave loads, before Start.
        rig.hra->startTestPlay(caveLine(cave({cells.toStdString()})));
        QCOMPARE(rig.widget("Psi")->isVisible(), panel);
        rig.start();
        QCOMPARE(rig.message(), greeting);
        QCOMPARE(rig.messageColour(), QColor(Qt::white));
    }

    // The box names the shortfall, 500 − points, and declines the word for points by count: 499
    // misses 1 bod, 497 misses 3 body, 495 misses 5 bodů, and −20 misses 520.
    void restartButtonRefusesWithoutEnoughPoints_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("ending");
        QTest::newRow("499") << 499 << QString::fromUtf8("Chybí ti ještě 1 bod.");
        QTest::newRow("497") << 497 << QString::fromUtf8("Chybí ti ještě 3 body.");
        QTest::newRow("496") << 496 << QString::fromUtf8("Chybí ti ještě 4 body.");
        QTest::newRow("495") << 495 << QString::fromUtf8("Chybí ti ještě 5 bodů.");
        QTest::newRow("100") << 100 << QString::fromUtf8("Chybí ti ještě 400 bodů.");
        QTest::newRow("-20") << -20 << QString::fromUtf8("Chybí ti ještě 520 bodů.");
    }

    void restartButtonRefusesWithoutEnoughPoints()
    {
        QFETCH(int, points);
        QFETCH(QString, ending);
        HraRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1...."})});
        rig.hra->startGame(path, 1, points);
        rig.start();
        // Holding Right for one tick moves dog 1 from (0, 0) to (1, 0), so the later position
        // check shows that the refused restart put nothing back.
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        bool tickHeld = false;
        // whileOpen runs while the scripted box is up, so it records whether the game tick was
        // stopped for the box's lifetime.
        rig.dialogs.whileOpen = [&](const DialogCall&) { tickHeld = !rig.hra->tickFiring(); };
        rig.button("Command3")->click();

        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].title, QString::fromUtf8("Nemáš dost bodů"));
        QCOMPARE(boxes[0].icon, MessageIcon::Error);
        QCOMPARE(boxes[0].text, QString::fromUtf8("Nelze restartovat, restartování stojí 500 bodů! ") + ending);
        QVERIFY(tickHeld);
        // Nothing else changed: the game goes on where it was.
        QCOMPARE(rig.hra->Body(), points);
        QCOMPARE(rig.dog(), QPoint(1, 0));
        // After the box closes the tick fires again, and Picture5, which is shown while a cave
        // waits for Start, stays hidden.
        QVERIFY(rig.hra->tickFiring());
        QVERIFY(!rig.widget("Picture5")->isVisible());
    }

    void theModeIsKeptByTheWindowNotReadFromTheLabelThatShowsIt()
    {
        HraRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1...."})});
        rig.hra->startGame(path, 1, 100);
        rig.start();
        // The label of a game may show anything: the restart still costs points.
        rig.label("lblNumb")->setText(QStringLiteral("T"));
        rig.button("Command3")->click();
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Message).size(), std::size_t(1));
        QCOMPARE(rig.hra->playMode(), PlayMode::Game);
        QCOMPARE(rig.hra->Body(), 100);
    }

    void restartButtonRestartsForFiveHundredPoints()
    {
        HraRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1...."})});
        rig.hra->startGame(path, 1, 500);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        // Two ticks with Right held move the dog off its start. After the restart it is back at
        // (0, 0).
        rig.tick(2);
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
        rig.button("Command3")->click();
        QVERIFY(rig.dialogs.calls().empty());
        // Exactly 500 points pay for the restart and leave 0, which is shown with five digits as
        // 00000.
        QCOMPARE(rig.hra->Body(), 0);
        QCOMPARE(rig.text("lblBody"), QStringLiteral("00000"));
        QCOMPARE(rig.dog(), QPoint(0, 0));
        QVERIFY(rig.widget("Picture5")->isVisible());
        // The restarted cave waits on the start panel with the tick stopped.
        QVERIFY(!rig.hra->tickRunning());
    }

    void ctrlRRestartsAtAnyPoints()
    {
        HraRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1...."})});
        rig.hra->startGame(path, 1, 300);
        // Ctrl+R is sent as a key event to the focus widget, which needs the window to be active
        // first.
        rig.hra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.hra.get()));
        rig.start();
        rig.tick();
        QTest::keyClick(rig.hra->focusWidget(), Qt::Key_R, Qt::ControlModifier);
        // Ctrl+R skips the points check: 300 − 500 = −200, shown with its sign before five digits.
        QCOMPARE(rig.hra->Body(), -200);
        QCOMPARE(rig.text("lblBody"), QStringLiteral("-00200"));
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("1"));
        QVERIFY(rig.widget("Picture5")->isVisible());
        // Ctrl+R works while the start panel waits as well, and the points keep going down.
        QTest::keyClick(rig.hra->focusWidget(), Qt::Key_R, Qt::ControlModifier);
        // The second charge gives −200 − 500 = −700.
        QCOMPARE(rig.text("lblBody"), QStringLiteral("-00700"));
    }

    void aWonCaveCountsDownThePointsAndOpensTheNextCave()
    {
        HraRig rig;
        // Cave 1 allows 43 s. The cave 2 drawing follows it, so the win has a next cave to open.
        const QString path = writeCollectionFile(rig.folder.path(), {threeDogsAtTheExit(43), cave({"1...."})});
        rig.hra->startGame(path, 1, 1000);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QVERIFY(rig.hra->engine().won());
        QVERIFY(!rig.hra->tickRunning());
        QVERIFY(rig.hra->countdownRunning());
        // A tick uses 0.1 s, so 43 − 0.1 = 42.9 s remain, shown and paid as 42 whole seconds.
        QCOMPARE(rig.text("lblCas"), QStringLiteral("042"));
        // With three dogs the rate is 3, as in the test-play case below.
        QCOMPARE(rig.hra->bonusPerSecond(), 3);
        // cave() already names the next cave while the countdown still runs.
        QCOMPARE(rig.hra->cave(), 2);

        rig.output.clear();
        // After 41 payments the points are 1000 + 41 × 3 = 1123, with 42 − 41 = 1 second left.
        for (int step = 1; step <= 41; ++step)
            rig.hra->tmrSecondsTimer();
        QCOMPARE(rig.text("lblCas"), QStringLiteral("001"));
        QCOMPARE(rig.text("lblBody"), QStringLiteral("01123"));
        QVERIFY(rig.hra->countdownRunning());
        // The 42nd payment brings the points to 1126 and stops the countdown.
        rig.hra->tmrSecondsTimer();
        QCOMPARE(rig.hra->Body(), 1126);
        QVERIFY(!rig.hra->countdownRunning());
        // A drum beat for every second paid.
        const std::vector<MidiMessage>& sent = rig.output.messages();
        // Each paid second sends one note-on and one note-off, giving 2 × 42 messages; earlier
        // output was cleared first.
        QCOMPARE(sent.size(), std::size_t(2 * 42));
        for (std::size_t i = 0; i < sent.size(); i += 2) {
            QCOMPARE(sent[i], noteOn(60, 95));
            QCOMPARE(sent[i + 1], noteOff(60));
        }
        // The next cave waits for Start with the points carried over.
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("2"));
        QCOMPARE(rig.text("lblBody"), QStringLiteral("01126"));
        QVERIFY(rig.widget("Picture5")->isVisible());
    }

    void aWinWithNoWholeSecondLeftPaysNothing()
    {
        HraRig rig;
        // With a one-second limit, ten ticks sum to just under 1 s. The eleventh tick therefore
        // still runs within the limit and wins, leaving no whole second to pay.
        CaveDrawing lastSecond = cave({"1T.."}, 1);
        const QString path = writeCollectionFile(rig.folder.path(), {lastSecond, cave({"1...."})});
        rig.hra->startGame(path, 1, 50);
        rig.start();
        rig.tick(10); // 0.9999999999999999 s used: the eleventh tick still reads the keys
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QVERIFY(rig.hra->engine().won());
        QCOMPARE(rig.text("lblCas"), QStringLiteral("000"));
        rig.output.clear();
        // With 0 seconds left, the first countdown step opens the next cave straight away.
        rig.hra->tmrSecondsTimer();
        // No drum beat, no points, and the next cave at once.
        QVERIFY(rig.output.messages().empty());
        QCOMPARE(rig.hra->Body(), 50);
        QVERIFY(!rig.hra->countdownRunning());
        QCOMPARE(rig.text("lblCas"), QStringLiteral("150"));
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("2"));
    }

    void restartDuringTheCountdownOpensTheCaveAfterTheWonOne()
    {
        HraRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {threeDogsAtTheExit(43), cave({".1..."})});
        rig.hra->startGame(path, 1, 600);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
        // Two countdown steps pay 2 × 3 = 6 points before the restart.
        rig.hra->tmrSecondsTimer();
        rig.hra->tmrSecondsTimer();
        // Restarting mid-countdown drops the rest of the countdown and charges 500, for 600 + 6 −
        // 500 = 106. It opens cave 2, the one after the won cave, at its own start (1, 0).
        rig.hra->restart();
        QVERIFY(!rig.hra->countdownRunning());
        QCOMPARE(rig.hra->Body(), 600 + 6 - 500);
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("2"));
        QCOMPARE(rig.dog(), QPoint(1, 0));
    }

    void theLastCaveEndsWithTheCongratulation()
    {
        HraRig rig;
        // The single-cave collection has a named set and its own congratulation, so the final
        // box's title and text can be traced to them.
        const QString path =
            writeCollectionFile(rig.folder.path(), {cave({"1T.."}, 2)}, "Moje sada", "Výborně, jsi mistr!");
        QSignalSpy ended(rig.hra.get(), &Hra::programEndRequested);
        rig.hra->startGame(path, 1, 0);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        // The countdown is driven to its end by hand, and the last payment finishes the
        // collection.
        while (rig.hra->countdownRunning())
            rig.hra->tmrSecondsTimer();
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].title, QStringLiteral("Moje sada"));
        QCOMPARE(boxes[0].text, QString::fromUtf8("Výborně, jsi mistr!"));
        QCOMPARE(boxes[0].icon, MessageIcon::Information);
        QCOMPARE(ended.count(), 1);
        // Ending the program hides the window and closes the MIDI output once.
        QVERIFY(!rig.hra->isVisible());
        QCOMPARE(rig.output.closes(), 1);
    }

    void aCollectionEndingWithItsLastCaveCongratulatesAsANewOne()
    {
        // A file made elsewhere without a congratulation line: its last line is its last cave.
        HraRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1T.."}, 2)});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        lines.removeLast(); // after the last line end
        lines.removeLast(); // the congratulation
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The join restores the trailing line end, so the file ends with its cave line, as a
        // collection without a congratulation would.
        file.write(lines.join('\n') + '\n');
        file.close();

        rig.hra->startGame(path, 1, 0);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        while (rig.hra->countdownRunning())
            rig.hra->tmrSecondsTimer();
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        // The fixture also writes Gratuluji! by default, so this passes only because the window
        // supplies the same text when the file has none.
        QCOMPARE(boxes[0].text, QStringLiteral("Gratuluji!"));
    }

    void testPlayStaysOnItsCaveAndHandsBackToTheEditor()
    {
        HraRig rig;
        QSignalSpy again(rig.hra.get(), &Hra::HraRest);
        QSignalSpy back(rig.hra.get(), &Hra::testPlayEnded);
        // Points set before test play are discarded, because starting test play sets them to 0.
        rig.hra->setBody(777);
        // With a 5 s limit, one 0.1 s tick leaves 4.9 s, so 4 whole seconds are paid at 3 points
        // each.
        rig.hra->startTestPlay(caveLine(threeDogsAtTheExit(5)));
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("T"));
        QCOMPARE(rig.hra->playMode(), PlayMode::TestPlay);
        QCOMPARE(rig.hra->Body(), 0);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        while (rig.hra->countdownRunning())
            rig.hra->tmrSecondsTimer();
        // The countdown paid 4 seconds for 3 dogs and opened no other cave.
        QCOMPARE(rig.hra->Body(), 12);
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("T"));
        QVERIFY(!rig.widget("Picture5")->isVisible());

        // Restarting in test play asks the editor for the cave again; the restart button needs no points.
        rig.button("Command3")->click();
        // HraRest asks the editor for the cave again; the points return to 0 and no box asks for
        // points.
        QCOMPARE(again.count(), 1);
        QCOMPARE(rig.hra->Body(), 0);
        QVERIFY(rig.dialogs.calls().empty());

        // Quitting test play emits testPlayEnded and hides the window.
        rig.hra->windowMenu()->findChild<QAction*>(QStringLiteral("mnuQuit"))->trigger();
        QCOMPARE(back.count(), 1);
        QVERIFY(!rig.hra->isVisible());
    }

    void endingAGameReturnsToTheStartWindow()
    {
        HraRig rig;
        QSignalSpy ended(rig.hra.get(), &Hra::gameEnded);
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1...."})});
        rig.hra->startGame(path, 1, 0);
        rig.start();
        rig.tick();
        // Quitting a game emits gameEnded, stops the tick and closes the MIDI output once.
        rig.hra->windowMenu()->findChild<QAction*>(QStringLiteral("mnuQuit"))->trigger();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!rig.hra->isVisible());
        QVERIFY(!rig.hra->tickRunning());
        QCOMPARE(rig.output.closes(), 1);
    }

    void konecAndTheCloseBoxOpenTheMenuAndHoldTheGame()
    {
        HraRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {cave({"1...."})});
        rig.hra->startGame(path, 1, 0);
        QMenu* menu = rig.hra->windowMenu();
        // Command2 opens the window menu. QTRY_VERIFY polls in case the menu appears only once
        // events are processed.
        rig.button("Command2")->click();
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        QVERIFY(rig.hra->isVisible());

        rig.start();
        QVERIFY(rig.hra->tickFiring());
        // Closing the window opens the same menu instead of closing it. The tick stops while the
        // menu is shown and resumes when the menu hides.
        rig.hra->close();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(rig.hra->isVisible());
        QVERIFY(!rig.hra->tickFiring());
        menu->hide();
        QVERIFY(rig.hra->tickFiring());

        // The menu holds two items: restart with Ctrl+R, and a quit item whose submenu asks for
        // confirmation.
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Restartovat hru"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(items[1]->text(), QString::fromUtf8("Skončit hru?"));
        QCOMPARE(items[1]->menu()->actions().front()->text(), QString::fromUtf8("Opravdu skončit!"));
    }

    void timeOutMessageReturnsEveryFourSeconds()
    {
        HraRig rig;
        // The one-second limit means eleven ticks run the time out.
        rig.hra->startTestPlay(caveLine(cave({"1...."}, 1)));
        rig.start();
        QVERIFY(rig.hra->messageTimerRunning());
        // The first message-timer step clears the greeting and turns the text black.
        rig.hra->tmrMsgTimer();
        QCOMPARE(rig.message(), QString());
        QCOMPARE(rig.messageColour(), QColor(Qt::black));
        rig.tick(11);
        QCOMPARE(rig.text("lblCas"), QStringLiteral("000"));
        // Once the time is out, each message-timer step shows the timeout in white, even over
        // another message, and the timer keeps running.
        rig.hra->tmrMsgTimer();
        QCOMPARE(rig.message(), QString::fromUtf8("Čas vypršel"));
        QCOMPARE(rig.messageColour(), QColor(Qt::white));
        rig.hra->ShowMessage(QStringLiteral("Jiná zpráva"), Qt::green);
        rig.hra->tmrMsgTimer();
        QCOMPARE(rig.message(), QString::fromUtf8("Čas vypršel"));
        QVERIFY(rig.hra->messageTimerRunning());
    }

    void noTickRunsWhileThePauseBoxIsOpen()
    {
        HraRig rig;
        rig.hra->startTestPlay(caveLine(cave({"1...."})));
        rig.start();
        bool tickHeld = false;
        rig.dialogs.whileOpen = [&](const DialogCall&) { tickHeld = !rig.hra->tickFiring(); };
        // P followed by a tick leads to the pause box titled Zovuz. whileOpen confirms the tick is
        // held while the box is up, and it fires again afterwards.
        QTest::keyClick(rig.hra.get(), Qt::Key_P);
        rig.tick();
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QStringLiteral("Je pauza."));
        QCOMPARE(boxes[0].title, QStringLiteral("Zovuz"));
        QVERIFY(tickHeld);
        QVERIFY(rig.hra->tickFiring());
    }

    void theDrumsOfAGame()
    {
        HraRig rig;
        // The row holds dog 1, earth, a diamond, two cells and R, and each tick with Right held
        // takes one cell.
        CaveDrawing drawing = cave({"1;D..R."});
        rig.hra->startTestPlay(caveLine(drawing));
        rig.start();
        // Clearing drops the messages sent so far, so each check sees only one tick's output.
        rig.output.clear();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick(); // digs the earth
        const std::vector<MidiMessage> dig = rig.output.messages();
        QCOMPARE(dig.size(), std::size_t(3));
        // Each tick begins with All Sound Off, after which digging plays note 40 at velocity 31
        // with its note-off.
        QCOMPARE(dig[0], SoundOff);
        QCOMPARE(dig[1], noteOn(40, 31));
        QCOMPARE(dig[2], noteOff(40));

        rig.output.clear();
        rig.tick(); // takes the diamond: a whistle without a note-off
        const std::vector<MidiMessage> diamond = rig.output.messages();
        QCOMPARE(diamond.size(), std::size_t(2));
        QCOMPARE(diamond[0], SoundOff);
        QCOMPARE(diamond[1].status, 0x99);
        // The diamond note may be 71 or 72, so either is accepted.
        QVERIFY(diamond[1].data1 == 71 || diamond[1].data1 == 72);
        QCOMPARE(diamond[1].data2, 127);

        rig.output.clear();
        rig.tick(); // a plain step is silent, but the tick still silences what sounds
        QCOMPARE(rig.output.messages(), std::vector<MidiMessage>{SoundOff});
        QCOMPARE(rig.output.opens(), 1);
    }
};

// QTEST_MAIN builds the application and runs every private slot, feeding each _data slot's rows to
// its test.
QTEST_MAIN(HraFlowTest)
#include "hra_flow_test.moc"
