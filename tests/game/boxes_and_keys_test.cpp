// The keyboard around the window menu and the boxes: a pop-up menu or a box takes the keyboard, so a key released
// while it shows is never seen by the game window. Every key counts as released once the menu or box has gone, and
// nothing walks on its own.

#include <QApplication>
#include <QMenu>
#include <QtTest>

#include "game_fixture.h"
#include "rules/restart_cost.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

// Dog 1 at the left end of a free row.
CaveDrawing freeRow()
{
    return {{"1........."}};
}

// Where the key goes up: the window that holds the keyboard at that moment.
enum class Interruption { MenuBeforeStart, MenuDuringPlay, TestPlayMenu, PauseBoxFromATick, RestartRefusalBox };

// A box the game window shows.
enum class Box { PauseFromATick, WakeUpFromATick, RestartRefusal };

} // namespace

Q_DECLARE_METATYPE(Interruption)
Q_DECLARE_METATYPE(Box)

class BoxesAndKeysTest : public QObject {
    Q_OBJECT

private slots:
    void aKeyReleasedWhileAMenuOrBoxShowsIsReleased_data()
    {
        QTest::addColumn<Interruption>("interruption");
        QTest::newRow("Konec before Start") << Interruption::MenuBeforeStart;
        QTest::newRow("close box during play") << Interruption::MenuDuringPlay;
        QTest::newRow("close box during test play") << Interruption::TestPlayMenu;
        QTest::newRow("pause box shown from a tick") << Interruption::PauseBoxFromATick;
        QTest::newRow("restart refused for want of points") << Interruption::RestartRefusalBox;
    }

    void aKeyReleasedWhileAMenuOrBoxShowsIsReleased()
    {
        QFETCH(Interruption, interruption);
        HraRig rig;
        if (interruption == Interruption::TestPlayMenu)
            rig.hra->startTestPlay(caveLine(freeRow()));
        else
            rig.hra->startGame(writeCollectionFile(rig.folder.path(), {freeRow()}), 1, 0);
        QMenu* menu = rig.hra->windowMenu();
        // A box of the desktop: a window of its own, which gets the keys while it shows.
        QWidget box;
        rig.dialogs.whileOpen = [&](const DialogCall&) { QTest::keyRelease(&box, Qt::Key_Right); };

        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        switch (interruption) {
        case Interruption::MenuBeforeStart:
            rig.button("Command2")->click();
            QTRY_VERIFY(menu->isVisible());
            QTest::keyRelease(menu, Qt::Key_Right);
            menu->hide();
            rig.start();
            break;
        case Interruption::MenuDuringPlay:
        case Interruption::TestPlayMenu:
            rig.start();
            rig.tick();
            rig.hra->close();
            QTRY_VERIFY(menu->isVisible());
            QTest::keyRelease(menu, Qt::Key_Right);
            menu->hide();
            break;
        case Interruption::PauseBoxFromATick:
            rig.start();
            rig.tick();
            QTest::keyClick(rig.hra.get(), Qt::Key_P);
            rig.tick();
            QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Message).size(), std::size_t(1));
            break;
        case Interruption::RestartRefusalBox:
            rig.start();
            rig.tick();
            rig.button("Command3")->click();
            QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Message).size(), std::size_t(1));
            break;
        }
        const QPoint before = rig.dog();
        rig.tick(4);
        QCOMPARE(rig.dog(), before);

        // After a restart too (the cave editor starts a test play again): the key is not held any more.
        rig.hra->restart();
        if (interruption == Interruption::TestPlayMenu)
            rig.hra->startTestPlay(caveLine(freeRow()));
        rig.start();
        rig.tick(4);
        QCOMPARE(rig.dog(), QPoint(0, 0));
    }

    void theGameWindowIsActiveAgainWhenABoxCloses_data()
    {
        QTest::addColumn<Box>("box");
        QTest::newRow("pause box") << Box::PauseFromATick;
        QTest::newRow("wake-up box") << Box::WakeUpFromATick;
        QTest::newRow("restart refused for want of points") << Box::RestartRefusal;
    }

    void theGameWindowIsActiveAgainWhenABoxCloses()
    {
        // A box is a window of its own that takes the activation while it shows; when it closes, a desktop without
        // a window manager hands the activation to nobody. The game window takes it back, so that its shortcuts
        // (Ctrl+R) work again without a click.
        QFETCH(Box, box);
        HraRig rig;
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {freeRow()}), 1, 0);
        rig.start();
        QVERIFY(QTest::qWaitForWindowActive(rig.hra.get()));
        QWidget desktopBox;
        bool boxWasActive = false;
        rig.dialogs.whileOpen = [&](const DialogCall&) {
            desktopBox.show();
            desktopBox.activateWindow();
            boxWasActive = QTest::qWaitForWindowActive(&desktopBox);
            desktopBox.hide();
        };
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(1, 0));

        switch (box) {
        case Box::PauseFromATick:
            QTest::keyClick(rig.hra.get(), Qt::Key_P);
            rig.tick();
            break;
        case Box::WakeUpFromATick:
            for (int i = 0; i < 400 && rig.dialogs.calls().empty(); ++i)
                rig.tick();
            break;
        case Box::RestartRefusal:
            rig.button("Command3")->click();
            break;
        }
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Message).size(), std::size_t(1));
        QVERIFY(boxWasActive);
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(rig.hra.get()));
        QVERIFY(rig.hra->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == rig.hra.get());

        // Ctrl+R restarts (the menu item pays even from no points): the dog stands at its start again.
        QTest::keyClick(rig.hra.get(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(rig.hra->Body(), pointsAfterRestart(0));
        QCOMPARE(rig.dog(), QPoint(0, 0));
    }

    void aKeyHeldThroughAMenuIsReleasedToo()
    {
        // The key still held when the menu closes counts as released: it has to be pressed again, as after any
        // other window took the keyboard.
        HraRig rig;
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {freeRow()}), 1, 0);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(1, 0));
        rig.hra->close();
        QTRY_VERIFY(rig.hra->windowMenu()->isVisible());
        rig.hra->windowMenu()->hide();
        rig.tick(2);
        QCOMPARE(rig.dog(), QPoint(1, 0));
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(2, 0));
    }
};

QTEST_MAIN(BoxesAndKeysTest)
#include "boxes_and_keys_test.moc"
