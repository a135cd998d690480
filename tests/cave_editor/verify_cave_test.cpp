// "Ověřit komnatu..." in the real editor window, with the game window behind it: a proof shown and its cells
// marked until the next edit, the search's progress window, a game found and played in the game window, none
// found, and every way a search is cancelled. What the search finds is scripted behind the verifier.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "cave/cp1250.h"
#include "cave_editor/edit_canvas.h"
#include "cave_text.h"
#include "editor_rig.h"
#include "recorded_game.h"
#include "verification/search_progress_dialog.h"

using namespace zovuz;
using namespace zovuz::testing;
using zovuz::test::caveLine;
using zovuz::test::smallCave;

namespace {

QString utf8(const char* text)
{
    // The test's expected texts are UTF-8 literals, so they are turned into QString before they
    // are compared with widget texts.
    return QString::fromUtf8(text);
}

// A dog beside an open exit: two steps right win it.
std::string shortCave()
{
    test::CaveSettings open;
    open.diamondsNeeded = 0;
    return caveLine(smallCave({"1.T"}), open);
}

bool isMarkColour(const QImage& image, QPoint pixel)
{
    // An exact pixel match with the canvas mark colour, so any blending at that pixel would make
    // it fail.
    return image.pixelColor(pixel) == EditCanvas::markColour();
}

// A pixel on the mark's frame of cell (x, y).
QPoint onFrame(int x, int y)
{
    // Three pixels in from the cell's left edge, halfway down, so the pixel falls on the frame
    // rather than inside the cell: cell (3, 1) gives x = 3 * CellPixels + 3.
    return QPoint(x * CellPixels + 3, y * CellPixels + CellPixels / 2);
}

// Ways to interrupt a search that runs on and on.
enum class Interruption { Storno, CloseBox, Edit, TestPlay, ZavritNe, CloseControl, VerifyAgain };

} // namespace

// The metatype declaration lets the data-driven test below put Interruption values in a column and
// QFETCH them.
Q_DECLARE_METATYPE(Interruption)

class VerifyCaveTest : public QObject {
    Q_OBJECT

private slots:
    void theItemIsInEditaceWithItsShortcut()
    {
        EditorRig rig;
        QAction* item = rig.action("mnuVerify");
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), utf8("Ověřit komnatu..."));
        // The action must sit in the edit menu, and no other action of the window may share its
        // Ctrl+K shortcut, or the key press would be ambiguous.
        QVERIFY(rig.editor->editMenu()->actions().contains(item));
        // No other action of the window answers Ctrl+K.
        for (const QAction* other : rig.editor->findChildren<QAction*>())
            if (other != item)
                QVERIFY2(other->shortcut() != QKeySequence(Qt::CTRL | Qt::Key_K), qPrintable(other->objectName()));
    }

    void olderEditionsOfferNoVerification_data()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("0.999") << int(EditionId::V0999);
        QTest::newRow("0.99") << int(EditionId::V099);
    }

    void olderEditionsOfferNoVerification()
    {
        QFETCH(int, edition);
        EditorRig rig(Edition::get(EditionId(edition)));
        // Older editions build the window without the action at all, rather than with a disabled
        // one.
        QVERIFY(rig.action("mnuVerify") == nullptr);
    }

    void aProofIsShownAndItsCellsMarkedUntilTheNextEdit()
    {
        EditorRig rig;
        const std::string reason = "Cíl (3, 1) je uzavřen ocelovou zdí: žádný Zovuz k němu nedojde.";
        // The scripted verifier proves the cave cannot be won, so the editor shows the proof
        // without starting a search.
        rig.verifier.proofs = [&](const std::string&) {
            return std::vector<CaveProof>{{reason, {{2, 1}, {3, 1}, {4, 1}}}};
        };
        // Wider than the view, so that it can scroll.
        test::Rows rows(11, std::string(30, '.'));
        rows[0][0] = '1';
        // Row 1 gets "WTW" at columns 2 to 4, the same three cells the proof names.
        rows[1].replace(2, 3, "WTW");
        const std::string line = caveLine(rows);
        rig.open(line);
        frmMain& editor = *rig.editor;

        QTest::keyClick(&editor, Qt::Key_K, Qt::ControlModifier);
        // The cave's current line went once to the proof check, and no search or progress window
        // followed.
        QCOMPARE(rig.verifier.checked, std::vector<std::string>{editor.caveLine()});
        QVERIFY(rig.verifier.searches.empty());
        QVERIFY(editor.searchProgress() == nullptr);
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].title, utf8("Ověření komnaty"));
        QCOMPARE(boxes[0].icon, MessageIcon::Warning);
        // The box starts with the fixed heading and a blank line, followed by the proof's reason.
        QVERIFY(boxes[0].text.startsWith(utf8("Komnatu nelze vyhrát.\n\n") + QString::fromStdString(reason)));

        QCOMPARE(editor.canvas()->markedCells(), (std::vector<QPoint>{{2, 1}, {3, 1}, {4, 1}}));
        QImage shown = editor.canvas()->grab().toImage();
        QVERIFY(isMarkColour(shown, onFrame(3, 1)));
        // Cell (5, 1) is outside the proof, so its frame pixel must not carry the mark colour.
        QVERIFY(!isMarkColour(shown, onFrame(5, 1)));

        // Scrolling is no edit.
        editor.HScroll1()->setValue(1);
        QCOMPARE(editor.HScroll1()->value(), 1);
        QCOMPARE(editor.canvas()->markedCells().size(), std::size_t(3));

        // Painting a diamond into an empty cell is: the marks go.
        rig.press(cellCentre(8, 6), Qt::LeftButton, Qt::LeftButton);
        rig.release(cellCentre(8, 6), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(editor.model().cell(8, 6), 'D');
        QVERIFY(editor.canvas()->markedCells().empty());
        // The edit clears the marks without showing any new message box.
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Message).size(), std::size_t(1));
        shown = editor.canvas()->grab().toImage();
        QVERIFY(!isMarkColour(shown, onFrame(3, 1)));
    }

    void aGameFoundIsToldAndPlayedInTheGameWindow()
    {
        EditorRig rig;
        const std::string line = shortCave();
        // The recording must not be empty, or there would be no replay to compare the file with
        // later.
        const std::string recording = recordedWin(line);
        QVERIFY(!recording.empty());
        // The scripted search finds a win of 2 ticks and 14 points after 3.2 s, which the box
        // below reports as "3 s".
        rig.verifier.answers.push_back(winning(recording, 2, 14, 3.2));
        rig.open(line);
        frmMain& editor = *rig.editor;

        // The first choice, "Přehrát řešení", is answered in advance, so the search's result
        // starts the replay.
        rig.dialogs.answerChoice(0);
        rig.action("mnuVerify")->trigger();
        QPointer<SearchProgressDialog> progress = editor.searchProgress();
        QVERIFY(progress != nullptr);
        QVERIFY(progress->isVisible());
        QCOMPARE(rig.verifier.searches.size(), std::size_t(1));
        QCOMPARE(rig.verifier.searches[0]->caveLine, editor.caveLine());
        QCOMPARE(rig.verifier.searches[0]->seconds, DefaultSearchSeconds);

        // QTRY waits in the event loop until the search ends and the progress window is deleted,
        // which sets the QPointer to null.
        QTRY_VERIFY(!editor.searching());
        QTRY_VERIFY(progress.isNull());
        const auto choices = rig.dialogs.calls(DialogCall::Kind::Choice);
        QCOMPARE(choices.size(), std::size_t(1));
        QCOMPARE(choices[0].text, utf8("Komnatu lze vyhrát.\n\nNalezená hra trvá 2 tiky a získá 14 bodů. "
                                       "Hledání trvalo 3 s."));
        QCOMPARE(choices[0].choices, QStringList({utf8("Přehrát řešení"), utf8("OK")}));

        // "Přehrát řešení": the game window replays the recording, and the game is won again.
        QVERIFY(!editor.isVisible());
        Hra& hra = *rig.hra;
        QVERIFY(hra.isVisible());
        QCOMPARE(hra.playMode(), PlayMode::Replay);
        QFile played(hra.fileName());
        QVERIFY(played.open(QIODevice::ReadOnly));
        QCOMPARE(played.readAll().toStdString(), recording);
        hra.clickStart();
        // Up to 50 timer ticks drive the replay, stopping early once the engine stops running.
        for (int tick = 0; tick < 50 && hra.engine().running(); ++tick)
            hra.tmrHraTimer();
        QVERIFY(hra.engine().won());

        // Ending the replay shows the editor again, its cave as it was.
        hra.endGame();
        QVERIFY(editor.isVisible());
        QVERIFY(!hra.isVisible());
        QCOMPARE(editor.caveLine(), line);
    }

    void okLeavesTheGameUnplayed()
    {
        EditorRig rig;
        rig.verifier.answers.push_back(winning("x", 1, 1, 1));
        rig.open(shortCave());
        // Choice 1 is "OK", which closes the box without hiding the editor or showing the game
        // window.
        rig.dialogs.answerChoice(1);
        rig.action("mnuVerify")->trigger();
        QTRY_COMPARE(rig.dialogs.calls(DialogCall::Kind::Choice).size(), std::size_t(1));
        QVERIFY(rig.editor->isVisible());
        QVERIFY(!rig.hra->isVisible());
    }

    void noGameFoundIsToldWithTheTimeAllowed()
    {
        EditorRig rig;
        // The search reports nothing found after 5.01 s, while the message names the 5 s that
        // setSearchSeconds allowed.
        rig.verifier.answers.push_back(findingNothing(5.01));
        rig.open(shortCave());
        rig.editor->setSearchSeconds(5);
        rig.action("mnuVerify")->trigger();
        QCOMPARE(rig.verifier.searches[0]->seconds, 5.0);
        QTRY_VERIFY(!rig.editor->searching());
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, utf8("Řešení se za 5 s nenašlo.\n\nTo ale nedokazuje, že komnatu nelze vyhrát."));
        QCOMPARE(boxes[0].icon, MessageIcon::Information);
        QVERIFY(rig.dialogs.calls(DialogCall::Kind::Choice).empty());
    }

    void theProgressWindowShowsTimeAndDiamondsAndLeavesTheEditorFree()
    {
        EditorRig rig;
        // The scripted search keeps running after 12.4 s with a best of 7 diamonds, and the window
        // shows the time as 12 s.
        rig.verifier.answers.push_back(runningOn(12.4, 7));
        rig.open(shortCave());
        rig.action("mnuVerify")->trigger();
        SearchProgressDialog* progress = rig.editor->searchProgress();
        QVERIFY(progress != nullptr);
        QTRY_COMPARE(progress->elapsedText(), utf8("Uplynulo 12 s z 60 s"));
        QCOMPARE(progress->diamondsText(), utf8("Nejvíc sebraných drahokamů: 7"));
        QCOMPARE(progress->captionText(), utf8("Hledám vítěznou hru..."));
        // Nothing modal: the editor takes events while the search runs.
        QVERIFY(!progress->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // A menu action works during the search, and the search goes on uncancelled, so the
        // progress window blocks nothing.
        rig.action("mnuStats")->trigger();
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Message).size(), std::size_t(1));
        QVERIFY(rig.editor->searching());
        QVERIFY(!rig.verifier.searches[0]->cancelled);
    }

    void everyInterruptionCancelsTheSearch_data()
    {
        QTest::addColumn<Interruption>("interruption");
        QTest::newRow("Storno") << Interruption::Storno;
        QTest::newRow("the progress window's close box") << Interruption::CloseBox;
        QTest::newRow("an edit") << Interruption::Edit;
        QTest::newRow("test play") << Interruption::TestPlay;
        QTest::newRow("Zavřít, Ne") << Interruption::ZavritNe;
        QTest::newRow("the editor's close control, Ne") << Interruption::CloseControl;
        QTest::newRow("Ověřit komnatu again") << Interruption::VerifyAgain;
    }

    void everyInterruptionCancelsTheSearch()
    {
        QFETCH(Interruption, interruption);
        EditorRig rig;
        rig.open(shortCave());
        frmMain& editor = *rig.editor;
        rig.action("mnuVerify")->trigger();
        QPointer<SearchProgressDialog> progress = editor.searchProgress();
        QVERIFY(progress != nullptr);
        // After about 600 ms the search is still running, so each interruption below meets it
        // mid-run.
        QTest::qWait(3 * 200); // a few polls: the search runs on
        QVERIFY(editor.searching());

        switch (interruption) {
        case Interruption::Storno: progress->cancelButton()->click(); break;
        case Interruption::CloseBox: progress->close(); break;
        case Interruption::Edit:
            rig.press(cellCentre(8, 6), Qt::LeftButton, Qt::LeftButton);
            rig.release(cellCentre(8, 6), Qt::LeftButton, Qt::NoButton);
            break;
        case Interruption::TestPlay: editor.testButton()->click(); break;
        case Interruption::ZavritNe:
            // "Ne" answers the question about writing changes to the set, so Zavrit goes on and
            // returns true.
            rig.dialogs.answerMessage(MessageAnswer::No);
            QVERIFY(editor.Zavrit());
            break;
        case Interruption::CloseControl:
            rig.dialogs.answerMessage(MessageAnswer::No);
            QVERIFY(editor.close());
            break;
        case Interruption::VerifyAgain: rig.action("mnuVerify")->trigger(); break;
        }

        // The interruption must already have cancelled the search when it returns, before any
        // event loop runs.
        QVERIFY(rig.verifier.searches[0]->cancelled);
        QTRY_VERIFY(progress.isNull());
        // Cancelled is not "not found": nothing is said.
        QVERIFY(rig.dialogs.calls(DialogCall::Kind::Choice).empty());
        // The only message box allowed is the save question asked by Zavrit and by close.
        for (const DialogCall& call : rig.dialogs.calls(DialogCall::Kind::Message))
            QCOMPARE(call.text, utf8("Zapsat změny do otevřené sady?"));
        // Verifying again cancels the first search and starts a second one at once, so searching
        // stays true for the new one.
        if (interruption == Interruption::VerifyAgain) {
            QCOMPARE(rig.verifier.searches.size(), std::size_t(2));
            QVERIFY(editor.searching());
            QVERIFY(editor.searchProgress() != nullptr);
        } else {
            QCOMPARE(rig.verifier.searches.size(), std::size_t(1));
            QVERIFY(!editor.searching());
        }
    }

    void zavritWithStornoLetsTheSearchRunOn()
    {
        EditorRig rig;
        rig.open(shortCave());
        rig.action("mnuVerify")->trigger();
        // "Storno" on the save question aborts the close, so Zavrit returns false and the search
        // keeps running.
        rig.dialogs.answerMessage(MessageAnswer::Cancel);
        QVERIFY(!rig.editor->Zavrit());
        QVERIFY(rig.editor->searching());
        QVERIFY(!rig.verifier.searches[0]->cancelled);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(VerifyCaveTest)
#include "verify_cave_test.moc"
