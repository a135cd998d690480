// From the start window into play and back: the starting-cave dialog filled from the collection, "OK" opening
// the chosen cave with the collection's points, a collection from another folder, the replay button, the ways
// back to the start window, a whole collection played to its congratulation, and a collection that disappears during a game.

#include <QSignalSpy>
#include <QtTest>

#include "start/collection_list.h"
#include "start_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

// Builds a four-cave collection with 1234 points and the given marks; its name, author and
// description differ from each other so each dialog label can be told apart. The marks vector is
// moved into the sketch, so the caller's copy is left empty.
CollectionSketch fourCaves(std::vector<int> marks)
{
    CollectionSketch sketch;
    sketch.name = "Čtyři komnaty";
    sketch.author = "Pavla Dvořáková";
    sketch.description = "Popis: čtyři krátké komnaty.";
    sketch.points = "1234";
    sketch.marks = std::move(marks);
    sketch.caves = {{"Jedna"}, {"Dvě"}, {"Tři"}, {"Čtyři"}};
    return sketch;
}

} // namespace

// Each slot builds its own StartRig, with a fresh temporary program folder and fresh windows, so
// no state carries from one test to the next.
class StartGameTest : public QObject {
    Q_OBJECT

private slots:
    void startFillsTheDialogWithTheMarkedCaves_data()
    {
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("only cave 1") << QList<int>{1} << QList<int>{1} << QStringList{utf8("Jedna")};
        QTest::newRow("1, 3 and 4") << QList<int>{1, 3, 4} << QList<int>{1, 3, 4}
                                    << QStringList{utf8("Jedna"), utf8("Tři"), utf8("Čtyři")};
        // Files not written by the collection editor: cave 1 is offered all the same, marks that cannot name
        // a cave are passed over, and a cave the file lacks keeps its place without a name.
        QTest::newRow("cave 1 unmarked") << QList<int>{2} << QList<int>{1, 2}
                                         << QStringList{utf8("Jedna"), utf8("Dvě")};
        // Traced: marks 1, 0, 120, 2 give offers 1 and 2, because 0 and 120 name no cave and are
        // skipped without shifting the others.
        QTest::newRow("marks 0 and 120") << QList<int>{1, 0, 120, 2} << QList<int>{1, 2}
                                         << QStringList{utf8("Jedna"), utf8("Dvě")};
        // The file holds four caves, so mark 7 is still offered as number 7 but with an empty
        // name.
        QTest::newRow("cave 7 missing") << QList<int>{1, 7} << QList<int>{1, 7} << QStringList{utf8("Jedna"), ""};
    }

    void startFillsTheDialogWithTheMarkedCaves()
    {
        QFETCH(QList<int>, marks);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, names);
        StartRig rig;
        // The other collection is written first so that the tested one lands in row 1 in file-name
        // order. Selecting row 1 then shows that the dialog reads the selected collection and not
        // the first one listed.
        writeCollection(rig.komnaty(), "a.tp", {.name = "Jiná sada"});
        writeCollection(rig.komnaty(), "b.tp", fourCaves(std::vector<int>(marks.begin(), marks.end())));
        rig.open();
        rig.start->List1()->setCurrentRow(1);
        rig.button("Command1")->click();

        // Start hides the start window while the starting-cave dialog is open.
        QVERIFY(!rig.start->isVisible());
        QVERIFY(rig.poSt().isVisible());
        QCOMPARE(rig.poSt().windowTitle(), utf8("Hra začíná..."));
        QCOMPARE(rig.poSt().Label4()->text(), utf8("Čtyři komnaty"));
        QCOMPARE(rig.poSt().Label3()->text(), utf8("Pavla Dvořáková"));
        QCOMPARE(rig.poSt().Label1()->text(), utf8("Popis: čtyři krátké komnaty."));
        // Label2 is looked up by its object name.
        QCOMPARE(rig.poSt().findChild<QLabel*>(QStringLiteral("Label2"))->text(), utf8("Počáteční komnata :"));
        QCOMPARE(rig.poSt().Command1()->text(), QStringLiteral("OK"));
        QCOMPARE(rig.offeredCaves(), names);
        QCOMPARE(rig.offeredNumbers(), numbers);
        // The first offered entry is preselected, and since the combo is not editable, only
        // offered caves can be chosen.
        QCOMPARE(rig.poSt().Combo1()->currentIndex(), 0);
        QVERIFY(!rig.poSt().Combo1()->isEditable());
    }

    void okOpensTheChosenCaveWithTheCollectionsPoints()
    {
        StartRig rig;
        const QString path = writeCollection(rig.komnaty(), "sada.tp", fourCaves({1, 3, 4}));
        rig.open();
        // Index 1 is the second offered entry; with marks 1, 3 and 4 that is cave 3, not cave 2.
        // This checks that the combo index is mapped through the marks.
        rig.startAt(1);

        QVERIFY(!rig.poSt().isVisible());
        QVERIFY(!rig.start->isVisible());
        QVERIFY(rig.hra->isVisible());
        QCOMPARE(rig.hra->fileName(), path);
        QCOMPARE(rig.hra->cave(), 3);
        QCOMPARE(rig.hra->Body(), 1234);
        QCOMPARE(rig.gameText("lblNumb"), QStringLiteral("3"));
        QCOMPARE(rig.gameText("lblName"), utf8("Tři"));
        // The points label pads to five digits, so 1234 shows as "01234".
        QCOMPARE(rig.gameText("lblBody"), QStringLiteral("01234"));
    }

    void startingPointsAreCappedToWhatAGameHolds_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<long long>("body");
        QTest::newRow("0") << "0" << 0LL;
        QTest::newRow("1500") << "1500" << 1500LL;
        QTest::newRow("32767") << "32767" << 32767LL;
        QTest::newRow("32768") << "32768" << 32767LL;
        QTest::newRow("99999") << "99999" << 32767LL;
        QTest::newRow("no number") << "xyz" << 0LL;
    }

    void startingPointsAreCappedToWhatAGameHolds()
    {
        QFETCH(QString, points);
        QFETCH(long long, body);
        StartRig rig;
        CollectionSketch sketch;
        // Only the points change; the rest is the default one-cave collection, so entry 0 is its
        // cave 1.
        sketch.points = points.toStdString();
        writeCollection(rig.komnaty(), "sada.tp", sketch);
        rig.open();
        rig.startAt(0);
        QCOMPARE(rig.hra->Body(), body);
    }

    void aCollectionFromAChosenFolderStartsFromThatFolder()
    {
        StartRig rig;
        writeCollection(rig.komnaty(), "sada.tp", {.name = "Domácí"});
        QTemporaryDir elsewhere;
        // Both folders hold a file of the same name. Only the file path and its 77 points show
        // which folder the started collection came from.
        const QString path = writeCollection(elsewhere.path(), "sada.tp", {.name = "Cizí", .points = "77"});
        rig.open();
        // The scripted answer is used by the next folder dialog, which the "..." button opens; the
        // list is then filled from that folder.
        rig.dialogs.answerFolder(elsewhere.path());
        rig.button("Command4")->click();
        rig.startAt(0);

        QCOMPARE(rig.hra->fileName(), path);
        QCOMPARE(rig.hra->Body(), 77);
    }

    void closingTheDialogReturnsToTheStartWindow()
    {
        StartRig rig;
        writeCollection(rig.komnaty(), "sada.tp", {});
        rig.open();
        rig.button("Command1")->click();
        QVERIFY(rig.poSt().isVisible());
        // Closing the dialog without OK must bring back the start window and leave the game window
        // hidden.
        rig.poSt().close();
        QVERIFY(!rig.poSt().isVisible());
        QVERIFY(rig.start->isVisible());
        QVERIFY(!rig.hra->isVisible());
    }

    void endingTheGameReturnsToTheStartWindow()
    {
        StartRig rig;
        writeCollection(rig.komnaty(), "sada.tp", {});
        rig.open();
        rig.startAt(0);
        rig.hra->endGame();
        QVERIFY(!rig.hra->isVisible());
        QVERIFY(rig.start->isVisible());
        // After the game ends, the start window lists the collection again with its name read from
        // the file.
        QCOMPARE(rig.listed(), QStringList({utf8("Sada")}));
    }

    void cancellingTheReplayDialogChangesNothing()
    {
        StartRig rig;
        writeCollection(rig.komnaty(), "sada.tp", {});
        rig.open();
        // No file answer is scripted, so the open dialog is cancelled.
        rig.button("Command3")->click();

        const auto asked = rig.dialogs.calls(DialogCall::Kind::Open);
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].title, utf8("Otevřít záznam"));
        QCOMPARE(asked[0].filters, FileFilters({{utf8("Záznamy her (*.tpr)"), QStringLiteral("*.tpr")}}));
        QCOMPARE(asked[0].initialFolder, rig.programFolder.path());
        // The options are compared as a whole, so an added or missing flag fails the test.
        QCOMPARE(asked[0].options, FileDialogOption::FileMustExist | FileDialogOption::HideReadOnly);
        QVERIFY(rig.start->isVisible());
        QVERIFY(!rig.hra->isVisible());
        QCOMPARE(rig.listed(), QStringList({utf8("Sada")}));
        // The selection the window had before the dialog is kept.
        QCOMPARE(rig.start->List1()->currentRow(), 0);
    }

    void replayPlaysTheChosenRecording()
    {
        StartRig rig;
        writeCollection(rig.komnaty(), "sada.tp", {});
        rig.open();
        // A recording made the ordinary way: a game won with the record box ticked.
        const QString recording = rig.programFolder.path() + QStringLiteral("/vyhra.tpr");
        rig.startAt(0);
        rig.hra->findChild<QAbstractButton*>(QStringLiteral("chkRec"))->setChecked(true);
        // This answer is taken by the dialog that names the recording file once the cave is won
        // with the record box ticked.
        rig.dialogs.answerFile(recording);
        rig.winCave();
        QVERIFY(QFile::exists(recording));
        rig.hra->endGame();
        QVERIFY(rig.start->isVisible());

        // A second answer is needed because the replay button asks again through its own open
        // dialog.
        rig.dialogs.answerFile(recording);
        rig.button("Command3")->click();
        QVERIFY(!rig.start->isVisible());
        QVERIFY(rig.hra->isVisible());
        QCOMPARE(rig.hra->playMode(), PlayMode::Replay);
        QCOMPARE(rig.hra->fileName(), recording);
        // The replay shows the recorded cave, the default collection's only cave.
        QCOMPARE(rig.gameText("lblName"), utf8("První komnata"));
    }

    void aRecordingThatCannotBeReadLeadsBackToTheStartWindow()
    {
        StartRig rig;
        rig.open();
        // No file of this name is ever written, so the recording cannot be read.
        rig.dialogs.answerFile(rig.programFolder.path() + QStringLiteral("/neni.tpr"));
        rig.button("Command3")->click();
        QVERIFY(!rig.hra->isVisible());
        QVERIFY(rig.start->isVisible());
    }

    void aWholeCollectionIsPlayedToItsCongratulation()
    {
        StartRig rig;
        CollectionSketch sketch;
        sketch.name = "Dvě komnaty";
        sketch.points = "100";
        // Two caves with different rows and times. The second cave is reached only through the
        // countdown after the first is won.
        sketch.caves = {{"První", {"1T.."}, 20}, {"Druhá", {"..1T"}, 30}};
        sketch.congratulation = "Výborně, obě komnaty jsou za tebou!";
        writeCollection(rig.komnaty(), "sada.tp", sketch);
        rig.open();
        // The spy shows that the program end is requested only after the last cave, never between
        // caves.
        QSignalSpy ended(rig.start.get(), &frmStart::programEndRequested);
        rig.startAt(0);
        QCOMPARE(rig.gameText("lblNumb"), QStringLiteral("1"));

        // Each second left at the exit pays one point for the one living dog, and the points carry over.
        rig.hra->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // The timers are driven by hand. The key is held while tick steps run, until the tick
        // timer stops at the exit.
        rig.hra->keys().press(39);
        while (rig.hra->tickRunning())
            rig.hra->tmrHraTimer();
        rig.hra->keys().release(39);
        // The seconds left are read before the countdown pays them out.
        const int secondsLeft = rig.gameText("lblCas").toInt();
        QVERIFY(secondsLeft > 0);
        const long long pointsAtTheExit = rig.hra->Body();
        while (rig.hra->countdownRunning())
            rig.hra->tmrSecondsTimer();

        QCOMPARE(rig.hra->cave(), 2);
        QCOMPARE(rig.gameText("lblNumb"), QStringLiteral("2"));
        QCOMPARE(rig.gameText("lblName"), utf8("Druhá"));
        // For example, with 12 seconds left the second cave opens with the exit points plus 12.
        QCOMPARE(rig.hra->Body(), pointsAtTheExit + secondsLeft);
        // Moving to the next cave opens no dialog.
        QVERIFY(rig.dialogs.calls().empty());
        QCOMPARE(ended.count(), 0);

        // Winning the last cave shows one information box titled with the collection name and
        // holding its congratulation. It then requests the program end once and hides both
        // windows.
        rig.winCave();
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].title, utf8("Dvě komnaty"));
        QCOMPARE(boxes[0].text, utf8("Výborně, obě komnaty jsou za tebou!"));
        QCOMPARE(boxes[0].icon, MessageIcon::Information);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!rig.hra->isVisible());
        QVERIFY(!rig.start->isVisible());
    }

    void aCollectionGoneMidGameLeadsBackToTheStartWindow_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("the next cave") << false;
        QTest::newRow("a restart") << true;
    }

    void aCollectionGoneMidGameLeadsBackToTheStartWindow()
    {
        // The file is deleted while its first cave is played: neither the next cave nor a restart can be read,
        // and that is no win of the collection.
        QFETCH(bool, restart);
        StartRig rig;
        const QString path = writeCollection(rig.komnaty(), "sada.tp", fourCaves({1}));
        rig.open();
        QSignalSpy programEnd(rig.start.get(), &frmStart::programEndRequested);
        rig.startAt(0);
        QVERIFY(rig.hra->isVisible());
        // The file is removed only after the game window shows the first cave, so the failed read
        // happens at the next cave or the restart.
        QVERIFY(QFile::remove(path));
        if (restart)
            rig.hra->restart();
        else
            rig.winCave();

        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        // The error text names the path of the file that could not be read.
        QCOMPARE(boxes[0].text, utf8("Sadu komnat ze souboru '%1' se už nepodařilo přečíst. Hra končí.").arg(path));
        QCOMPARE(boxes[0].icon, MessageIcon::Error);
        QVERIFY(!rig.hra->isVisible());
        QVERIFY(rig.start->isVisible());
        // A collection that cannot be read is not a finished one, so no program end is requested
        // and the start window comes back.
        QCOMPARE(programEnd.count(), 0);
        // The points stay as they were shown: a restart that opened nothing cost nothing, a win kept its bonus.
        QCOMPARE(rig.gameText("lblBody").toLongLong(), rig.hra->Body());
        // The restart branch expects exactly the starting 1234. The win branch only expects more
        // than that, since the bonus depends on the seconds left.
        if (restart)
            QCOMPARE(rig.hra->Body(), 1234);
        else
            QVERIFY(rig.hra->Body() > 1234);
    }
};

// QTEST_MAIN supplies main() with the application object the widgets need. The .moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(StartGameTest)
#include "start_game_test.moc"
