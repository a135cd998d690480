// The game window shows a cave: set-up with its labels, the retained cave picture, the view, the dog panel and
// the keyboard.

#include <QtTest>

#include "game/cave_viewport.h"
#include "game/dog_panel.h"
#include "engine_probe.h"
#include "game/theme_names.h"
#include "game_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

CaveDrawing row(const std::string& cells)
{
    return {{cells}};
}

// A cave `width` cells wide and 12 high, with the dog at column `dogColumn` of row 6.
CaveDrawing wide(int width, int dogColumn)
{
    CaveDrawing cave;
    cave.rows.assign(12, std::string(static_cast<std::size_t>(width), ';'));
    cave.rows[6][static_cast<std::size_t>(dogColumn)] = '1';
    return cave;
}

// Whether the label shows its text as it stands, markup and all.
bool showsPlainText(const QLabel* label)
{
    return label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

} // namespace

class HraViewTest : public QObject {
    Q_OBJECT

private slots:
    void setUpShowsTheCaveWaitingForStart()
    {
        HraRig rig;
        const QString path = writeCollectionFile(rig.folder.path(), {corridor()});
        rig.hra->startGame(path, 1, 1234);

        QCOMPARE(rig.text("lblName"), QString::fromUtf8("Zkušební komnata"));
        QCOMPARE(rig.text("lblDescr"), QStringLiteral("Popis komnaty"));
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("1"));
        QCOMPARE(rig.text("lblCas"), QStringLiteral("150"));
        QCOMPARE(rig.text("lblSebr"), QStringLiteral("000"));
        QCOMPARE(rig.text("lblTreba"), QStringLiteral("002"));
        QCOMPARE(rig.text("lblBz1"), QStringLiteral("05"));
        QCOMPARE(rig.text("lblBody"), QStringLiteral("01234"));
        QCOMPARE(rig.message(), QString::fromUtf8("Komnata nahrána."));
        QCOMPARE(rig.messageColour(), QColor(Qt::white));

        QVERIFY(rig.widget("Picture5")->isVisible());
        QVERIFY(rig.button("Command1")->isVisible());
        QCOMPARE(rig.button("Command1")->text(), QStringLiteral("    Start"));
        QVERIFY(rig.button("Command2")->isVisible());
        QVERIFY(rig.widget("chkRec")->isVisible());
        QVERIFY(!rig.button("Command3")->isVisible());
        QVERIFY(!rig.widget("Psi")->isVisible());
        QCOMPARE(rig.widget("Picture7")->palette().color(QPalette::Window), QColor(63, 63, 63));
        // The cave is built out of sight; Start brings it into the view.
        QVERIFY(!rig.hra->viewport()->pictureShown());
        QVERIFY(!rig.hra->tickRunning());
        QCOMPARE(rig.hra->focusWidget(), rig.button("Command1"));
    }

    void textsFromFilesAndPlayersAreShownAsPlainText()
    {
        HraRig rig;
        CaveDrawing cave = corridor();
        cave.settings.name = "<b>ahoj</b>";
        cave.settings.description = "<i>popis</i> & <br>konec";
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {cave}), 1, 0);
        QCOMPARE(rig.text("lblName"), QStringLiteral("<b>ahoj</b>"));
        QVERIFY(showsPlainText(rig.label("lblName")));
        QVERIFY(showsPlainText(rig.label("lblDescr")));
        // The message bar: a replayed comment, a message on a cell of a game file.
        rig.hra->ShowMessage(QStringLiteral("<b>ahoj</b>"), Qt::cyan);
        QCOMPARE(rig.message(), QStringLiteral("<b>ahoj</b>"));
        QVERIFY(showsPlainText(rig.label("Message1")));
    }

    void everyCellIsPaintedWithItsSlotPicture()
    {
        HraRig rig;
        rig.hra->startTestPlay(caveLine(corridor()));
        const CavePicture& picture = rig.hra->cavePicture();
        const SpriteCache& sprites = rig.hra->sprites();
        QCOMPARE(picture.width(), 10);
        QCOMPARE(picture.height(), 3);
        QCOMPARE(picture.picture(0, 0), sprites.id(steelElement(3)));
        QCOMPARE(picture.picture(2, 1), sprites.id(earthElement(3)));
        QCOMPARE(picture.picture(3, 1), sprites.id(diamondElement()));
        QCOMPARE(picture.picture(1, 1), sprites.id(dogElement(DogPose::Front)));
        // The exit is closed: it looks like the steel wall of its tile set.
        QCOMPARE(picture.picture(6, 1), sprites.id(steelElement(3)));
        QCOMPARE(picture.picture(7, 1), sprites.id(emptyElement()));
    }

    void aCellKeepsItsPictureUntilRepainted()
    {
        HraRig rig;
        // Dog 2 comes last: numbered dogs, and dog 2 carries its number on the board.
        rig.hra->startTestPlay(caveLine(row("1..2")));
        const SpriteCache& sprites = rig.hra->sprites();
        QCOMPARE(rig.hra->cavePicture().picture(3, 0), sprites.id(numberedDogElement(2)));
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
        // The dog slot now shows the dog walking right; the cell of dog 2 was not repainted and keeps its number.
        QCOMPARE(rig.hra->slotPicture(Obj::Dog), sprites.id(dogElement(DogPose::Right)));
        QCOMPARE(rig.hra->cavePicture().picture(1, 0), sprites.id(dogElement(DogPose::Right)));
        QCOMPARE(rig.hra->cavePicture().picture(3, 0), sprites.id(numberedDogElement(2)));
    }

    void magicWallOverlayStaysUntilTheCellIsRepainted()
    {
        HraRig rig;
        rig.hra->startTestPlay(caveLine(row("1.MM")));
        rig.start();
        EngineProbe probe(rig.hra->engine());
        PlayField& field = probe.field();
        field.MagicWallState = 1;
        field.MagicWallStart = field.ElapsedTime;
        field.MagicWallTime = 20;
        rig.tick(2); // d = 0.1 at the second tick: frame 1
        const SpriteCache& sprites = rig.hra->sprites();
        QCOMPARE(rig.hra->cavePicture().overlay(2, 0), sprites.id(magicOverlayElement(1)));
        QCOMPARE(rig.hra->cavePicture().picture(2, 0), sprites.id(wallElement()));
        probe.PREKR(2, 0);
        QCOMPARE(rig.hra->cavePicture().overlay(2, 0), NoSprite);
        QCOMPARE(rig.hra->cavePicture().overlay(3, 0), sprites.id(magicOverlayElement(1)));
    }

    void startJumpsTheViewToTheDog_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("dogColumn");
        QTest::addColumn<int>("leftCells");
        QTest::newRow("dog near the left edge") << 30 << 2 << 0;
        QTest::newRow("dog near the right edge") << 30 << 25 << -11;
        QTest::newRow("dog in the middle") << 40 << 20 << -11;
        QTest::newRow("cave narrower than the view") << 15 << 3 << 4;
    }

    void startJumpsTheViewToTheDog()
    {
        QFETCH(int, width);
        QFETCH(int, dogColumn);
        QFETCH(int, leftCells);
        HraRig rig;
        rig.hra->startTestPlay(caveLine(wide(width, dogColumn)));
        rig.start();
        QVERIFY(rig.hra->viewport()->pictureShown());
        QCOMPARE(rig.hra->viewport()->picturePosition().x(), leftCells * rig.hra->cellSize());
        QVERIFY(!rig.widget("Picture5")->isVisible());
        QVERIFY(rig.button("Command3")->isVisible());
        QVERIFY(rig.hra->tickRunning());
    }

    void theViewFollowsAWalkingDogOneCellPerTick()
    {
        HraRig rig;
        rig.hra->startTestPlay(caveLine(wide(40, 9)));
        rig.start();
        const int cell = rig.hra->cellSize();
        QCOMPARE(rig.hra->viewport()->picturePosition().x(), 0);
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick(3);
        QCOMPARE(rig.dog(), QPoint(12, 6));
        QCOMPARE(rig.hra->viewport()->picturePosition().x(), -3 * cell);
    }

    void dogPanelShowsEveryDog()
    {
        HraRig rig;
        // Dogs 1 and 5 only: dogs 2 to 4 are shown dead.
        rig.hra->startTestPlay(caveLine(row("1..5")));
        DogPanel* panel = rig.hra->dogPanel();
        QVERIFY(panel->isVisible());
        const int cell = rig.hra->cellSize();
        QCOMPARE(panel->size(), QSize(5 * cell + 4, cell + 4));
        QCOMPARE(panel->geometry().top(), rig.hra->viewport()->geometry().bottom() + 1 + 3);
        const SpriteCache& sprites = rig.hra->sprites();
        QCOMPARE(panel->picture(0), sprites.id(dogElement(DogPose::ActiveIcon)));
        for (int position : {1, 2, 3})
            QCOMPARE(panel->picture(position), sprites.id(dogElement(DogPose::Dead)));
        QCOMPARE(panel->picture(4), sprites.id(numberedDogElement(5)));
        // The window grows to end 7 pixels below the panel (plus its own 1-pixel edge).
        QCOMPARE(rig.hra->height(), panel->mapTo(rig.hra.get(), QPoint(0, panel->height())).y() + 7 + 1);

        // A cave with one dog hides the panel and shrinks the window again.
        rig.hra->startTestPlay(caveLine(row("1...")));
        QVERIFY(!panel->isVisible());
        QCOMPARE(rig.hra->height(),
                 rig.hra->viewport()->mapTo(rig.hra.get(), QPoint(0, rig.hra->viewport()->height())).y() + 7 + 1);
    }

    void arrowKeysMoveTheDog()
    {
        HraRig rig;
        rig.hra->startTestPlay(caveLine(row("1....")));
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(1, 0));
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(2, 0));
        QTest::keyRelease(rig.hra.get(), Qt::Key_Right);
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(2, 0));
        // A key tapped between two ticks is still seen by the next tick.
        QTest::keyClick(rig.hra.get(), Qt::Key_Left);
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(1, 0));
    }

    void keysPressedBeforeTheCaveIsShownAreDiscarded()
    {
        HraRig rig;
        rig.hra->show();
        QTest::keyClick(rig.hra.get(), Qt::Key_Right);
        rig.hra->startTestPlay(caveLine(row("1....")));
        rig.start();
        rig.tick();
        QCOMPARE(rig.dog(), QPoint(0, 0));
    }

    void tabAndKeypadDigitsSwitchDogs()
    {
        HraRig rig;
        rig.hra->startTestPlay(caveLine(row("1.2.3")));
        rig.start();
        QWidget* focused = rig.hra->focusWidget();
        QVERIFY(focused != nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
        // Tab went to the game, not to the focus chain.
        QCOMPARE(rig.hra->focusWidget(), focused);
        rig.tick();
        QCOMPARE(rig.hra->engine().field().ActiveDog, 2);
        QCOMPARE(rig.hra->dogPanel()->picture(1), rig.hra->sprites().id(dogElement(DogPose::ActiveIcon)));

        // Keypad 3 with Num Lock on arrives as the digit with the keypad modifier.
        QTest::keyClick(focused, Qt::Key_3, Qt::KeypadModifier);
        rig.tick();
        QCOMPARE(rig.hra->engine().field().ActiveDog, 3);
        // The digit 1 above the letters is not a keypad key.
        QTest::keyClick(focused, Qt::Key_1);
        rig.tick();
        QCOMPARE(rig.hra->engine().field().ActiveDog, 3);
    }

    void theRecordBoxFollowsTheStartButtonsPressedLook()
    {
        HraRig rig;
        rig.hra->startTestPlay(caveLine(row("1....")));
        QWidget* box = rig.widget("chkRec");
        QPushButton* start = rig.button("Command1");
        QCOMPARE(box->pos(), QPoint(146, 106));
        QVERIFY(box->geometry().intersects(start->geometry()));
        QCOMPARE(box->size(), QSize(30, 27));
        QCOMPARE(box->toolTip(), QStringLiteral("Zaznamenat hru"));
        QTest::mousePress(start, Qt::LeftButton, {}, QPoint(80, 20));
        QCOMPARE(box->pos(), QPoint(147, 107));
        QMouseEvent outside(QEvent::MouseMove, QPointF(-30, 20), start->mapToGlobal(QPointF(-30, 20)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(start, &outside);
        QCOMPARE(box->pos(), QPoint(146, 106));
        QMouseEvent inside(QEvent::MouseMove, QPointF(80, 20), start->mapToGlobal(QPointF(80, 20)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(start, &inside);
        QCOMPARE(box->pos(), QPoint(147, 107));
        QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(80, 20));
        QCOMPARE(box->pos(), QPoint(146, 106));
        // The release inside the button pressed it: the game runs.
        QVERIFY(rig.hra->tickRunning());
    }

    void anIdleDogJoltsTheWindowAndAsksToBeWokenUp()
    {
        HraRig rig;
        rig.hra->startTestPlay(caveLine(row("1....")));
        rig.start();
        QWidget* frame = rig.widget("Frame");
        const QPoint rest = frame->pos();
        rig.tick(82); // idle tick 82: an even tick of the first jolting stretch
        QCOMPARE(frame->pos(), rest + QPoint(0, 2));
        QCOMPARE(rig.hra->slotPicture(Obj::Dog), rig.hra->sprites().id(dogElement(DogPose::Idle1)));
        QTRY_COMPARE(frame->pos(), rest);

        bool tickHeld = false;
        rig.dialogs.whileOpen = [&](const DialogCall&) { tickHeld = !rig.hra->tickFiring(); };
        // The game timer may have ticked while the frame went back: count from the idle ticks run so far.
        rig.tick(299 - 1 - rig.hra->engine().field().IdleTicks);
        QVERIFY(rig.dialogs.calls().empty());
        rig.tick();
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QString::fromUtf8("Vzbuď mě, až se vzbudíš."));
        QCOMPARE(boxes[0].title, QString::fromUtf8("Vzkaz od Zovuza."));
        QVERIFY(tickHeld);
        QVERIFY(rig.hra->tickFiring());
    }

    void exitOpeningFlashesTheFrame()
    {
        HraRig rig;
        CaveDrawing cave = row("1.T");
        cave.settings.diamondsNeeded = 0;
        cave.settings.diamondPointsOpen = 17;
        rig.hra->startTestPlay(caveLine(cave));
        rig.start();
        QWidget* frame = rig.widget("Frame");
        QCOMPARE(frame->palette().color(QPalette::Window), QColor(160, 160, 160));
        rig.tick();
        QCOMPARE(frame->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(rig.message(), QString::fromUtf8("Cíl otevřen."));
        QCOMPARE(rig.text("lblBz1"), QStringLiteral("17"));
        QTRY_COMPARE(frame->palette().color(QPalette::Window), QColor(160, 160, 160));
    }
};

QTEST_MAIN(HraViewTest)
#include "hra_view_test.moc"
