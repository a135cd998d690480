// The editor window on the offscreen platform: painting with real mouse events, the palette and its colour
// buttons' menus, the Editace menu, the property strip, test play in the game window, and leaving the editor.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "cave/cp1250.h"
#include "cave_editor/edit_canvas.h"
#include "cave_editor/editor_pictures.h"
#include "cave_editor/palette_widgets.h"
#include "cave_editor/property_strip.h"
#include "cave_text.h"
#include "editor_rig.h"

using namespace zovuz;
using namespace zovuz::testing;
using zovuz::test::caveLine;
using zovuz::test::Rows;
using zovuz::test::smallCave;

namespace {

// A cell picture as the canvas shows it: over black.
QImage onBlack(const QImage& picture)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    return shown;
}

QImage canvasCell(const frmMain& editor, int x, int y)
{
    return editor.canvas()->grab(QRect(x * CellPixels, y * CellPixels, CellPixels, CellPixels))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The captions of the menu's shown items in order, separators as "-".
QStringList shownCaptions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* item : menu->actions())
        if (item->isVisible())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

Q_DECLARE_METATYPE(Qt::MouseButton)

class FrmMainTest : public QObject {
    Q_OBJECT

private slots:
    void canvasPixelsLieInCells_data();
    void canvasPixelsLieInCells();
    void dragPaintsWithEachButton_data();
    void dragPaintsWithEachButton();
    void canvasShowsEachCellsPicture();
    void paletteChoicesMoveTheirMarkers();
    void colourButtonsMenusChangeTheChangeableEntries();
    void editaceCaptionsFollowTheChoices_data();
    void editaceCaptionsFollowTheChoices();
    void editaceOperationsUndoAndRedo();
    void propertyBoxesApplyWhenTheyLoseTheFocus();
    void storedValuesLongerThanTheirBoxesAreShownWholeAndKeptUntilTyped();
    void scrollBarsMoveTheCanvasInHalfCells();
    void testPlaysTheEditedCaveAndReturnsToTheSameView();
    void zavritAsksAndHandsBack_data();
    void zavritAsksAndHandsBack();
    void closeControlActsAsZavritAndStartsAfresh();
};

void FrmMainTest::canvasPixelsLieInCells_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("first pixel") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("last pixel of the first cell") << QPoint(25, 25) << QPoint(0, 0);
    QTest::newRow("second cell") << QPoint(26, 27) << QPoint(1, 1);
    QTest::newRow("last pixel of a small cave") << QPoint(19 * 26 - 1, 11 * 26 - 1) << QPoint(18, 10);
    QTest::newRow("right of it") << QPoint(19 * 26, 0) << QPoint(19, 0);
    // Rounded down, not toward zero: a drag just left of or above the canvas is outside the cave.
    QTest::newRow("one pixel left") << QPoint(-1, 5) << QPoint(-1, 0);
    QTest::newRow("one pixel above") << QPoint(5, -1) << QPoint(0, -1);
    QTest::newRow("a cell left") << QPoint(-26, 0) << QPoint(-1, 0);
    QTest::newRow("further left") << QPoint(-27, -53) << QPoint(-2, -3);
}

void FrmMainTest::canvasPixelsLieInCells()
{
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, cell);
    QCOMPARE(cellAt(pixel), cell);
}

void FrmMainTest::dragPaintsWithEachButton_data()
{
    QTest::addColumn<Qt::MouseButton>("first");
    QTest::addColumn<Qt::MouseButton>("second"); // pressed at the second cell, or NoButton
    QTest::addColumn<QString>("painted");

    // Row 0 is ";;;;;;;"; the left choice is Drahokam, the right one Kámen. The drag presses at cell 1, moves over
    // cells 2, 3 and 4, outside the canvas, and back to cell 5.
    QTest::newRow("left paints the left choice") << Qt::LeftButton << Qt::NoButton << QString(";DDDDD;");
    QTest::newRow("right paints the right choice") << Qt::RightButton << Qt::NoButton << QString(";RRRRR;");
    QTest::newRow("middle paints empty cells") << Qt::MiddleButton << Qt::NoButton << QString(";.....;");
    QTest::newRow("both buttons paint empty cells") << Qt::LeftButton << Qt::RightButton << QString(";D....;");
}

void FrmMainTest::dragPaintsWithEachButton()
{
    QFETCH(Qt::MouseButton, first);
    QFETCH(Qt::MouseButton, second);
    QFETCH(QString, painted);

    EditorRig rig;
    rig.open(caveLine(smallCave({";;;;;;;"})));
    EditorRig::pressOn(rig.editor->paletteImage(Entry::Stone), Qt::RightButton);

    Qt::MouseButtons held = first;
    rig.press(cellCentre(1, 0), first, held);
    if (second != Qt::NoButton) {
        held |= second;
        rig.press(cellCentre(2, 0), second, held);
    }
    for (int x : {2, 3, 4})
        rig.move(cellCentre(x, 0), held);
    rig.move(QPoint(-30, 10), held);                 // the drag keeps reporting outside the canvas
    rig.move(QPoint(CellPixels * 19 + 3, 10), held);
    rig.move(cellCentre(5, 0), held);
    rig.release(cellCentre(5, 0), first, held & ~Qt::MouseButtons(first));
    if (second != Qt::NoButton)
        rig.release(cellCentre(5, 0), second, Qt::NoButton);

    QCOMPARE(QString::fromStdString(rig.row(0)).left(7), painted);
    QCOMPARE(rig.row(1), std::string(19, '.'));
    // A move without a button paints nothing.
    rig.move(cellCentre(6, 0), Qt::NoButton);
    QCOMPARE(rig.editor->model().cell(6, 0), ';');

    // The whole stroke is one step back (with both buttons the second press starts a stroke of its own).
    QVERIFY(rig.action("mnuUndo")->isEnabled());
    rig.action("mnuUndo")->trigger();
    if (second == Qt::NoButton)
        QCOMPARE(QString::fromStdString(rig.row(0)).left(7), QString(";;;;;;;"));
    else
        QCOMPARE(QString::fromStdString(rig.row(0)).left(7), QString(";D;;;;;"));
}

void FrmMainTest::canvasShowsEachCellsPicture()
{
    EditorRig rig;
    CaveRecord cave = ParseCave(caveLine(smallCave({";RDWTA", "Q2HEV?"})));
    cave.TileSet = 5;
    rig.open(CaveToLine(cave));
    const EditorPictures pictures;
    const char* rows[] = {";RDWTA", "Q21EV?"}; // the old dog letter "H" is dog 1
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            QVERIFY2(canvasCell(*rig.editor, x, y) == onBlack(pictures.cell(rows[y][x], 5)),
                     qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
    // The tile set decides how earth looks.
    QVERIFY(canvasCell(*rig.editor, 0, 0) != onBlack(pictures.cell(';', 0)));

    // A painted cell shows its new picture at once.
    rig.press(cellCentre(0, 0), Qt::LeftButton, Qt::LeftButton);
    rig.release(cellCentre(0, 0), Qt::LeftButton, Qt::NoButton);
    // The cell under the pointer is outlined; once the pointer leaves, the cell shows just its picture.
    QVERIFY(canvasCell(*rig.editor, 0, 0) != onBlack(pictures.cell('D', 5)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rig.editor->canvas(), &leave);
    QCOMPARE(canvasCell(*rig.editor, 0, 0), onBlack(pictures.cell('D', 5)));
}

void FrmMainTest::paletteChoicesMoveTheirMarkers()
{
    EditorRig rig;
    rig.open(caveLine(smallCave({"..."})));
    frmMain& editor = *rig.editor;
    // A new window: Drahokam (third, at 68) on the left, Prázdno (first, at 4) on the right.
    QCOMPARE(editor.markerPosition(0), QPoint(68 + 2, 389));
    QCOMPARE(editor.markerPosition(1), QPoint(4 + 16, 389));

    EditorRig::pressOn(editor.paletteImage(Entry::Slime), Qt::LeftButton);
    QCOMPARE(editor.model().choice(Buttons::Left), Entry::Slime);
    QCOMPARE(editor.markerPosition(0), QPoint(454 + 2, 389));
    // The amoeba counter lies over the amoeba entry; a press on it chooses the amoeba.
    EditorRig::pressOn(editor.findChild<QLabel*>(QStringLiteral("Label1")), Qt::RightButton);
    QCOMPARE(editor.model().choice(Buttons::Right), Entry::Amoeba);
    QCOMPARE(editor.markerPosition(1), QPoint(422 + 16, 389));
    // The middle button chooses nothing.
    EditorRig::pressOn(editor.paletteImage(Entry::Wall), Qt::MiddleButton);
    QCOMPARE(editor.model().choice(Buttons::Left), Entry::Slime);
    QCOMPARE(editor.model().choice(Buttons::Right), Entry::Amoeba);

    // Painting amoeba shows in the counter.
    rig.press(cellCentre(0, 0), Qt::RightButton, Qt::RightButton);
    rig.move(cellCentre(1, 0), Qt::RightButton);
    rig.release(cellCentre(1, 0), Qt::RightButton, Qt::NoButton);
    QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString("2"));

    // Every shown entry has its tooltip.
    QCOMPARE(editor.paletteImage(Entry::Earth)->toolTip(), utf8("Hlína"));
    QCOMPARE(editor.paletteImage(Entry::Exit)->toolTip(), utf8("Cíl"));
    QCOMPARE(editor.paletteImage(Entry::Dog)->toolTip(), utf8("Zovuz 1"));
}

void FrmMainTest::colourButtonsMenusChangeTheChangeableEntries()
{
    EditorRig rig;
    rig.open(caveLine(smallCave({"FFF"})));
    frmMain& editor = *rig.editor;
    const EditorPictures pictures;
    const auto pictureOf = [&](int entry) { return editor.paletteImage(entry)->picture().toImage(); };
    const auto entryPicture = [&](char letter) { return pictures.entry(letter, 0, PaletteImage::Side - 2).toImage(); };

    // The firefly's button opens the creature menu under itself, with "Otočená dolu" as its default.
    auto* command1 = editor.findChild<QPushButton*>(QStringLiteral("Command1"));
    QTest::mouseClick(command1, Qt::LeftButton);
    QMenu* ptv = editor.PtvMenu();
    QVERIFY(ptv->isVisible());
    QCOMPARE(ptv->defaultAction()->text(), utf8("Otočená dolu"));
    const QPoint bottomCentre = command1->mapToGlobal(QPoint(command1->width() / 2, command1->height()));
    QCOMPARE(ptv->pos().y(), bottomCentre.y());
    QVERIFY(qAbs(ptv->geometry().center().x() - bottomCentre.x()) <= 1);
    clickItem(ptv, editor.findChild<QAction*>(QStringLiteral("mnuPtv1")));
    QVERIFY(!ptv->isVisible());
    QCOMPARE(editor.model().letterOf(Entry::Firefly), 'O');
    QCOMPARE(pictureOf(Entry::Firefly), entryPicture('O'));
    QCOMPARE(editor.paletteImage(Entry::Firefly)->toolTip(), utf8("Světluška"));

    // Painted fireflies keep their facing; the next one painted is turned left.
    EditorRig::pressOn(editor.paletteImage(Entry::Firefly), Qt::LeftButton);
    rig.press(cellCentre(1, 0), Qt::LeftButton, Qt::LeftButton);
    rig.release(cellCentre(1, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(rig.row(0).substr(0, 3), std::string("FOF"));

    // The butterfly's button serves butterflies with "Otočená doprava" as the default.
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    QCOMPARE(ptv->defaultAction()->text(), utf8("Otočená doprava"));
    clickItem(ptv, editor.findChild<QAction*>(QStringLiteral("mnuPtv2")));
    QCOMPARE(editor.model().letterOf(Entry::Butterfly), 'Z');
    QCOMPARE(editor.model().letterOf(Entry::Firefly), 'O');
    QCOMPARE(pictureOf(Entry::Butterfly), entryPicture('Z'));

    // The dog's menu: nine numbers, the current one checked.
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QMenu* pes = editor.PesMenu();
    QCOMPARE(shownCaptions(pes), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    QVERIFY(editor.findChild<QAction*>(QStringLiteral("Dog1"))->isChecked());
    clickItem(pes, editor.findChild<QAction*>(QStringLiteral("Dog3")));
    QCOMPARE(editor.model().CurrentDog(), 3);
    QVERIFY(editor.findChild<QAction*>(QStringLiteral("Dog3"))->isChecked());
    QVERIFY(!editor.findChild<QAction*>(QStringLiteral("Dog1"))->isChecked());
    QCOMPARE(editor.paletteImage(Entry::Dog)->toolTip(), utf8("Zovuz 3"));
    QCOMPARE(pictureOf(Entry::Dog), entryPicture('3'));

    // The growing wall's menu.
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    QCOMPARE(shownCaptions(editor.WallMenu()), QStringList({utf8("Horizontální"), utf8("Vertikální")}));
    clickItem(editor.WallMenu(), editor.findChild<QAction*>(QStringLiteral("mnuWall2")));
    QCOMPARE(editor.model().letterOf(Entry::GrowingWall), 'V');
    QCOMPARE(pictureOf(Entry::GrowingWall), entryPicture('V'));
}

void FrmMainTest::editaceCaptionsFollowTheChoices_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("randomItems");

    // The cave holds seven diamonds, one stone and no amoeba.
    const QStringList top = {utf8("Zpět"), utf8("Znovu"), "-", utf8("Vrátit do původního stavu")};
    const QStringList bottom = {utf8("Statistika"), "-", utf8("Ověřit komnatu...")};
    QTest::newRow("a new window's choices")
        << int(Entry::Diamond) << int(Entry::Empty)
        << top + QStringList{utf8("Nahradit 'Prázdno' za 'Drahokam'"), utf8("Vyrobit okraj z 'Drahokam'"), "-"} + bottom
        << QStringList{utf8("Každý"), utf8("Každý druhý"), utf8("Náhodně 50%"), utf8("Náhodně 1"),
                       utf8("Náhodně 5"), utf8("Náhodně 10")};
    QTest::newRow("amoeba for diamonds")
        << int(Entry::Amoeba) << int(Entry::Diamond)
        << top + QStringList{utf8("Nahradit 'Drahokam' za 'Améba'"), utf8("Vyrobit okraj z 'Améba'"), "-"} + bottom
        << QStringList{utf8("Každý"), utf8("Každý druhý"), utf8("Náhodně 50%"), utf8("Náhodně 1"),
                       utf8("Náhodně 5")};
    QTest::newRow("one stone")
        << int(Entry::Earth) << int(Entry::Stone)
        << top + QStringList{utf8("Nahradit 'Kámen' za 'Hlína'"), utf8("Vyrobit okraj z 'Hlína'"), "-"} + bottom
        << QStringList{utf8("Každý"), utf8("Každý druhý"), utf8("Náhodně 1")};
    QTest::newRow("no amoeba")
        << int(Entry::Wall) << int(Entry::Amoeba)
        << top + QStringList{utf8("Nahradit 'Améba' za 'Zeď'"), utf8("Vyrobit okraj z 'Zeď'"), "-"} + bottom
        << QStringList{utf8("Každý"), utf8("Každý druhý")};
    QTest::newRow("the dog on the right")
        << int(Entry::Diamond) << int(Entry::Dog)
        << top + QStringList{utf8("Nahradit 'Zovuz 1' za 'Drahokam'"), utf8("Vyrobit okraj z 'Drahokam'"), "-"} + bottom
        << QStringList{utf8("Každý"), utf8("Každý druhý"), utf8("Náhodně 1")};
    QTest::newRow("the dog on the left offers no replacing and no border")
        << int(Entry::Dog) << int(Entry::Empty) << top + bottom << QStringList{};
}

void FrmMainTest::editaceCaptionsFollowTheChoices()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, randomItems);

    EditorRig rig;
    rig.open(caveLine(smallCave({"DDDDDDD", ".R..1"})));
    frmMain& editor = *rig.editor;
    EditorRig::pressOn(editor.paletteImage(left), Qt::LeftButton);
    EditorRig::pressOn(editor.paletteImage(right), Qt::RightButton);

    QMenu* submenu = editor.findChild<QMenu*>(QStringLiteral("mnuObjbyObj"));
    withMenuOpen(editor.editMenu(), [&] {
        QCOMPARE(shownCaptions(editor.editMenu()), captions);
        if (!randomItems.isEmpty())
            QCOMPARE(shownCaptions(submenu), randomItems);
    });
    QCOMPARE(editor.menuBar()->actions().size(), 2);
    QCOMPARE(editor.menuBar()->actions().at(0)->text(), utf8("Editace"));
    QCOMPARE(editor.menuBar()->actions().at(1)->text(), utf8("Vlastnosti komnaty"));
    QCOMPARE(rig.action("mnuUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(rig.action("mnuRedo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QVERIFY(!rig.action("mnuUndo")->isEnabled());
    QVERIFY(!rig.action("mnuRedo")->isEnabled());
}

void FrmMainTest::editaceOperationsUndoAndRedo()
{
    EditorRig rig;
    const Rows original = smallCave({";;D;", ";;;;"});
    rig.open(caveLine(original));
    frmMain& editor = *rig.editor;
    auto* label1 = editor.findChild<QLabel*>(QStringLiteral("Label1"));
    EditorRig::pressOn(editor.paletteImage(Entry::Amoeba), Qt::LeftButton);
    EditorRig::pressOn(editor.paletteImage(Entry::Earth), Qt::RightButton);

    // Každý: every earth cell becomes amoeba, and the counter follows.
    rig.action("mnuReplEvery1")->trigger();
    QCOMPARE(rig.row(0).substr(0, 4), std::string("AADA"));
    QCOMPARE(label1->text(), QString("7"));

    // The border of amoeba around the whole 19 x 11 cave.
    rig.action("mnuOkraj")->trigger();
    QCOMPARE(rig.row(10), std::string(19, 'A'));
    QCOMPARE(label1->text(), QString::number(editor.model().NuOfOb('A')));
    QCOMPARE(editor.model().NuOfOb('A'), 56 + 7 - 4); // four of the replaced cells lie on the border

    // Ctrl+Z and Ctrl+Y step back and forth; the menu items follow.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.row(10), std::string(19, '.'));
    QCOMPARE(label1->text(), QString("7"));
    QVERIFY(rig.action("mnuRedo")->isEnabled());
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.row(0).substr(0, 4), std::string(";;D;"));
    QCOMPARE(label1->text(), QString("0"));
    QVERIFY(!rig.action("mnuUndo")->isEnabled());
    QTest::keyClick(&editor, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(rig.row(0).substr(0, 4), std::string("AADA"));

    // Vrátit do původního stavu: the cave as it was opened, one step that can be taken back too.
    rig.action("mnuRestore")->trigger();
    QCOMPARE(editor.caveLine(), caveLine(original));
    QCOMPARE(label1->text(), QString("0"));
    rig.action("mnuUndo")->trigger();
    QCOMPARE(rig.row(0).substr(0, 4), std::string("AADA"));

    // Statistika: an information box under the application's title.
    rig.action("mnuStats")->trigger();
    const std::vector<DialogCall> boxes = rig.dialogs.calls(DialogCall::Kind::Message);
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].title, QString("Zovuz beta4"));
    QCOMPARE(boxes[0].icon, MessageIcon::Information);
    QCOMPARE(boxes[0].buttons, MessageButtons::Ok);
    QVERIFY(boxes[0].text.startsWith(utf8("V této komnatě se nachází :\n   ")));
    QVERIFY(boxes[0].text.contains(utf8("   007× Améba (03,35%)")));
}

void FrmMainTest::propertyBoxesApplyWhenTheyLoseTheFocus()
{
    EditorRig rig;
    rig.open(caveLine(smallCave({})));
    PropertyStrip* strip = rig.editor->propertyStrip();
    QLineEdit* cas = strip->box(PropertyBox::Cas);
    QLineEdit* mw = strip->box(PropertyBox::MW);
    QCOMPARE(cas->toolTip(), QString());
    QCOMPARE(mw->toolTip(), utf8("Čas kouzelné zdi"));
    QCOMPARE(strip->box(PropertyBox::Amb)->toolTip(), utf8("Čas pomalého růstu améby"));
    QCOMPARE(strip->box(PropertyBox::SlPerm)->toolTip(),
             utf8("Propustnost bláta  (0 = nepropouští nikdy, 8 = propouští vždy)"));

    // Getting the focus selects the digits, so typing replaces them.
    cas->setFocus();
    QTRY_COMPARE(cas->selectedText(), cas->text());
    QTest::keyClicks(cas, "5");
    QCOMPARE(cas->text(), QString("5"));
    QCOMPARE(rig.editor->model().cave().TimeLimit, ParseCave(caveLine(smallCave({}))).TimeLimit);
    mw->setFocus();
    QCOMPARE(cas->text(), QString("010"));
    QCOMPARE(rig.editor->model().cave().TimeLimit, 10);
    QVERIFY(rig.action("mnuUndo")->isEnabled());

    mw->selectAll();
    QTest::keyClicks(mw, "200");
    QTest::keyClick(mw, Qt::Key_Return);
    QCOMPARE(mw->text(), QString("150"));
    QCOMPARE(rig.editor->model().cave().MagicWallTime, 150);

    // Undo shows the box's old value again.
    rig.action("mnuUndo")->trigger();
    QCOMPARE(mw->text(), QString::fromStdString(rig.editor->model().propertyText(PropertyBox::MW)));
    QVERIFY(mw->text() != QString("150"));
}

void FrmMainTest::storedValuesLongerThanTheirBoxesAreShownWholeAndKeptUntilTyped()
{
    // A cave made elsewhere may store more digits than its boxes take when typing.
    EditorRig rig;
    CaveRecord stored = ParseCave(caveLine(smallCave({})));
    stored.DiamondPoints = 150;
    stored.TimeLimit = 1500;
    rig.open(CaveToLine(stored));
    PropertyStrip* strip = rig.editor->propertyStrip();
    QLineEdit* points = strip->box(PropertyBox::Bz1);
    QLineEdit* time = strip->box(PropertyBox::Cas);
    QLineEdit* needed = strip->box(PropertyBox::Treba);
    QCOMPARE(points->text(), QString("150"));
    QCOMPARE(time->text(), QString("1500"));

    // Passing through the boxes without typing, or Enter in them, changes nothing.
    for (QLineEdit* box : {time, points}) {
        box->setFocus();
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Return);
        needed->setFocus();
    }
    strip->commitFocused();
    QCOMPARE(points->text(), QString("150"));
    QCOMPARE(time->text(), QString("1500"));
    QCOMPARE(rig.editor->model().cave().DiamondPoints, 150);
    QCOMPARE(rig.editor->model().cave().TimeLimit, 1500);
    QCOMPARE(ParseCave(rig.editor->caveLine()).TimeLimit, 1500);

    // Typed over, a box takes as many characters as it always does, and its clamping applies.
    points->setFocus();
    points->selectAll();
    QTest::keyClicks(points, "123");
    QCOMPARE(points->text(), QString("12"));
    time->setFocus();
    QCOMPARE(rig.editor->model().cave().DiamondPoints, 12);
    time->selectAll();
    QTest::keyClicks(time, "2000");
    QCOMPARE(time->text(), QString("200"));
    needed->setFocus();
    QCOMPARE(rig.editor->model().cave().TimeLimit, 200);
    // A stored value beyond the range is clamped once typed in: a digit deleted from it.
    rig.open(CaveToLine(stored));
    time->setFocus();
    time->deselect();
    time->end(false);
    QTest::keyClick(time, Qt::Key_Backspace);
    QCOMPARE(time->text(), QString("150"));
    QTest::keyClicks(time, "99");
    QCOMPARE(time->text(), QString("150"));
    needed->setFocus();
    QCOMPARE(rig.editor->model().cave().TimeLimit, 150);
}

void FrmMainTest::scrollBarsMoveTheCanvasInHalfCells()
{
    EditorRig rig;
    CaveRecord cave = newCaveRecord();
    cave.Width = 40;
    cave.Height = 25;
    rig.open(CaveToLine(cave));
    frmMain& editor = *rig.editor;
    QCOMPARE(editor.canvas()->size(), QSize(40 * 26, 25 * 26));
    QCOMPARE(editor.HScroll1()->maximum(), 42);
    QCOMPARE(editor.VScroll1()->maximum(), 28);
    QCOMPARE(editor.HScroll1()->pageStep(), 3);

    editor.HScroll1()->setValue(5);
    editor.VScroll1()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(editor.canvas()->pos(), QPoint(-65, -39));

    // At the maximum the last 19 columns are in view: pressing the right edge of the view paints column 39.
    editor.HScroll1()->setValue(editor.HScroll1()->maximum());
    QCOMPARE(editor.canvas()->pos().x(), -(40 - 19) * 26);
    const QPoint inView = editor.canvas()->mapFrom(editor.canvas()->parentWidget(), QPoint(19 * 26 - 3, 5));
    rig.press(inView, Qt::LeftButton, Qt::LeftButton);
    rig.release(inView, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(editor.model().cell(39, 1), 'D');

    // A cave of exactly 19 x 11 shows whole.
    rig.open(caveLine(smallCave({})));
    QCOMPARE(editor.HScroll1()->maximum(), 0);
    QCOMPARE(editor.VScroll1()->maximum(), 0);
    QCOMPARE(editor.canvas()->pos(), QPoint(0, 0));
}

void FrmMainTest::testPlaysTheEditedCaveAndReturnsToTheSameView()
{
    EditorRig rig;
    CaveRecord cave = newCaveRecord();
    cave.Width = 40;
    cave.Height = 25;
    rig.open(CaveToLine(cave));
    frmMain& editor = *rig.editor;
    Hra& hra = *rig.hra;
    hra.setBody(700);

    // The view scrolled, a dog and a stone painted, the time typed and not yet applied.
    editor.HScroll1()->setValue(6);
    editor.VScroll1()->setValue(4);
    EditorRig::pressOn(editor.paletteImage(Entry::Dog), Qt::LeftButton);
    EditorRig::pressOn(editor.paletteImage(Entry::Stone), Qt::RightButton);
    // Cells (5, 4) and (6, 4) are in view; the canvas takes its own pixels whatever the scrolling.
    rig.press(cellCentre(5, 4), Qt::LeftButton, Qt::LeftButton);
    rig.release(cellCentre(5, 4), Qt::LeftButton, Qt::NoButton);
    rig.press(cellCentre(6, 4), Qt::RightButton, Qt::RightButton);
    rig.release(cellCentre(6, 4), Qt::RightButton, Qt::NoButton);
    QLineEdit* cas = editor.propertyStrip()->box(PropertyBox::Cas);
    cas->setFocus();
    QVERIFY(cas->hasFocus());
    cas->selectAll();
    QTest::keyClicks(cas, "45");

    auto* command3 = editor.findChild<QPushButton*>(QStringLiteral("Command3"));
    QCOMPARE(command3->toolTip(), QString("Test"));
    QVERIFY(command3->text().isEmpty());
    command3->click();
    const std::string tested = editor.caveLine();

    QVERIFY(!editor.isVisible());
    QVERIFY(hra.isVisible());
    QCOMPARE(hra.playMode(), PlayMode::TestPlay);
    QCOMPARE(hra.Body(), 0LL);
    const PlayField& field = hra.engine().field();
    QCOMPARE(field.TimeLimit, 45);
    QCOMPARE(field.Width, 40);
    QCOMPARE(int(field.obj(5, 4)), Obj::Dog);
    QCOMPARE(int(field.obj(6, 4)), Obj::Stone);
    QCOMPARE(editor.model().cave().TimeLimit, 45);

    // The game's restart starts the test again from the editor's cave, with no points.
    hra.setBody(320);
    hra.restart();
    QCOMPARE(hra.playMode(), PlayMode::TestPlay);
    QCOMPARE(hra.Body(), 0LL);
    QCOMPARE(int(hra.engine().field().obj(5, 4)), Obj::Dog);

    // Playing changes nothing in the editor; ending the game brings it back as it was.
    hra.clickStart();
    hra.tmrHraTimer();
    hra.endGame();
    QVERIFY(!hra.isVisible());
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.caveLine(), tested);
    QCOMPARE(editor.HScroll1()->value(), 6);
    QCOMPARE(editor.VScroll1()->value(), 4);
    QCOMPARE(editor.canvas()->pos(), QPoint(-6 * 13, -4 * 13));
    QCOMPARE(editor.model().choice(Buttons::Left), Entry::Dog);
    QCOMPARE(editor.model().choice(Buttons::Right), Entry::Stone);
    QCOMPARE(editor.model().cell(5, 4), '1');
    QCOMPARE(editor.model().cell(6, 4), 'R');
    QCOMPARE(cas->text(), QString("045"));

    // Once the test play has ended, a restart signal starts nothing.
    editor.HraRest();
    QVERIFY(!hra.isVisible());
}

void FrmMainTest::zavritAsksAndHandsBack_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("handedBack");
    QTest::newRow("Storno keeps editing") << MessageAnswer::Cancel << false << false;
    QTest::newRow("Ne leaves without the changes") << MessageAnswer::No << true << false;
    QTest::newRow("Ano hands the cave back") << MessageAnswer::Yes << true << true;
}

void FrmMainTest::zavritAsksAndHandsBack()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, left);
    QFETCH(bool, handedBack);

    EditorRig rig;
    rig.open(caveLine(smallCave({";;;"})));
    frmMain& editor = *rig.editor;
    QSignalSpy closed(&editor, &frmMain::editorClosed);
    rig.press(cellCentre(0, 0), Qt::LeftButton, Qt::LeftButton);
    rig.release(cellCentre(0, 0), Qt::LeftButton, Qt::NoButton);
    QLineEdit* treba = editor.propertyStrip()->box(PropertyBox::Treba);
    treba->setFocus();
    treba->selectAll();
    QTest::keyClicks(treba, "7");

    rig.dialogs.answerMessage(answer);
    auto* command4 = editor.findChild<QPushButton*>(QStringLiteral("Command4"));
    QCOMPARE(command4->text(), utf8("Zavřít"));
    command4->click();

    const std::vector<DialogCall> boxes = rig.dialogs.calls(DialogCall::Kind::Message);
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].text, utf8("Zapsat změny do otevřené sady?"));
    QCOMPARE(boxes[0].title, QString("Komnata"));
    QCOMPARE(boxes[0].icon, MessageIcon::Question);
    QCOMPARE(boxes[0].buttons, MessageButtons::YesNoCancel);
    QCOMPARE(editor.isVisible(), !left);
    QCOMPARE(closed.count(), left ? 1 : 0);
    QCOMPARE(rig.handBack.lines.size(), std::size_t(handedBack ? 1 : 0));
    if (handedBack) {
        const CaveRecord back = ParseCave(rig.handBack.lines[0]);
        QCOMPARE(back.cell(0, 0), 'D');
        QCOMPARE(back.DiamondsNeeded, 7); // the box being typed in counts
    }
    // The editor keeps its cave whatever the answer.
    QCOMPARE(editor.model().cell(0, 0), 'D');
}

void FrmMainTest::closeControlActsAsZavritAndStartsAfresh()
{
    EditorRig rig;
    rig.open(caveLine(smallCave({"Q"})));
    frmMain& editor = *rig.editor;
    QSignalSpy closed(&editor, &frmMain::editorClosed);
    EditorRig::pressOn(editor.paletteImage(Entry::Wall), Qt::LeftButton);
    EditorRig::pressOn(editor.paletteImage(Entry::Slime), Qt::RightButton);

    rig.dialogs.answerMessage(MessageAnswer::Cancel);
    QVERIFY(!editor.close());
    QVERIFY(editor.isVisible());
    QCOMPARE(closed.count(), 0);

    rig.dialogs.answerMessage(MessageAnswer::Yes);
    QVERIFY(editor.close());
    QVERIFY(!editor.isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(rig.handBack.lines.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Message).size(), std::size_t(2));

    // Used again, the editor starts as a new window: Drahokam left, Prázdno right, the firefly turned down.
    rig.open(caveLine(smallCave({"..."})));
    QCOMPARE(editor.model().choice(Buttons::Left), Entry::Diamond);
    QCOMPARE(editor.model().choice(Buttons::Right), Entry::Empty);
    QCOMPARE(editor.model().letterOf(Entry::Firefly), 'F');
    QCOMPARE(editor.markerPosition(0), QPoint(68 + 2, 389));
}

QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
