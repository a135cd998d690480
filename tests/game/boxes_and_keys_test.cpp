// The keyboard around the window menu and the boxes: a pop-up menu or a box takes the keyboard, so a key released
// while it shows is never seen by the game window. Every key counts as released once the menu or box has gone, and
// nothing walks on its own.

#include <QMenu>
#include <QtTest>

#include "game_fixture.h"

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

} // namespace

Q_DECLARE_METATYPE(Interruption)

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
