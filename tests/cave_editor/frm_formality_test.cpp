// The properties dialog on the offscreen platform, opened from the editor's menu bar as the designer opens it:
// the amoeba limit line following the typing, OK with its size clamping and tile set, and Storno, Esc and the
// close control keeping what was typed for the next opening.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

#include "cave/cave_line.h"
#include "cave/cp1250.h"
#include "cave_editor/edit_canvas.h"
#include "cave_editor/editor_pictures.h"
#include "cave_editor/frm_formality.h"
#include "cave_editor/palette_widgets.h"
#include "editor_rig.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Opens the dialog through the menu bar's "Vlastnosti komnaty" and runs `inside` while it is shown. `inside`
// must leave the dialog (OK, Storno, Esc or its close control); if it does not, the dialog is left with Storno,
// so that a failing check never leaves the test waiting.
void withDialog(const EditorRig& rig, const std::function<void(frmFormality&)>& inside)
{
    frmFormality* dialog = rig.editor->formalityDialog();
    QTimer::singleShot(0, dialog, [dialog, inside] {
        if (QApplication::activeModalWidget() == dialog)
            inside(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    rig.action("mnuProp")->trigger();
}

// Types over the box's text (QTest types only ASCII keys; other letters arrive as the input method gives them).
void retype(QLineEdit* box, const QString& text)
{
    box->selectAll();
    box->insert(text);
}

} // namespace

class FrmFormalityTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheOpenedCavesFields();
    void amoebaLineFollowsTheSizeBoxesAsTheyAreTyped();
    void okAppliesNameSizeAndTileSet();
    void sizeBoxesWithoutANumberGiveTheLowestSize();
    void stornoEscAndTheCloseControlKeepWhatWasTyped_data();
    void stornoEscAndTheCloseControlKeepWhatWasTyped();
    void textsHoldNoMoreThanACaveLine();
};

void FrmFormalityTest::showsTheOpenedCavesFields()
{
    EditorRig rig;
    CaveRecord cave = newCaveRecord();
    cave.Name = utf8ToCp1250("Žlutý kůň");
    cave.Descr = utf8ToCp1250("Úpěl ďábelské ódy.");
    cave.TileSet = 9;
    rig.open(CaveToLine(cave));

    QString name, descr, width, height, line, title;
    int tileSet = -1;
    withDialog(rig, [&](frmFormality& d) {
        title = d.windowTitle();
        name = d.Text3()->text();
        descr = d.Text4()->toPlainText();
        width = d.Text1()->text();
        height = d.Text2()->text();
        tileSet = d.HScroll1()->value();
        line = d.Label3()->text();
        d.Command1()->click();
    });
    QCOMPARE(title, utf8("Vlastnosti komnaty"));
    QCOMPARE(name, utf8("Žlutý kůň"));
    QCOMPARE(descr, utf8("Úpěl ďábelské ódy."));
    QCOMPARE(width, QString::number(cave.Width));
    QCOMPARE(height, QString::number(cave.Height));
    QCOMPARE(tileSet, 9);
    QCOMPARE(line, utf8("Améba zkamení po zaplnění 137 políček.")); // 30 x 20 x 5 / 22 = 136.4, rounded up
    // OK with nothing changed leaves the cave as it was.
    QCOMPARE(rig.editor->caveLine(), CaveToLine(cave));
    QVERIFY(!rig.action("mnuUndo")->isEnabled());
}

void FrmFormalityTest::amoebaLineFollowsTheSizeBoxesAsTheyAreTyped()
{
    EditorRig rig;
    rig.open(CaveToLine(newCaveRecord()));
    QStringList lines;
    withDialog(rig, [&](frmFormality& d) {
        retype(d.Text1(), "22");
        lines << d.Label3()->text();
        d.Text2()->selectAll();
        QTest::keyClick(d.Text2(), Qt::Key_Backspace);
        lines << d.Label3()->text();
        QTest::keyClicks(d.Text2(), "1");
        lines << d.Label3()->text();
        d.Command2()->click();
    });
    QCOMPARE(lines, QStringList({utf8("Améba zkamení po zaplnění 100 políček."),
                                 utf8("Améba zkamení po zaplnění 0 políček."),
                                 utf8("Améba zkamení po zaplnění 5 políček.")}));
    // Nothing reached the cave.
    QCOMPARE(rig.editor->model().width(), 30);
}

void FrmFormalityTest::okAppliesNameSizeAndTileSet()
{
    EditorRig rig;
    CaveRecord cave = newCaveRecord();
    cave.Width = 40;
    cave.Height = 25;
    cave.setCell(25, 3, 'A');
    rig.open(CaveToLine(cave));
    frmMain& editor = *rig.editor;
    editor.HScroll1()->setValue(7);
    editor.VScroll1()->setValue(5);

    QString previewBefore, widthAfterOk;
    bool previewFollowed = false;
    withDialog(rig, [&](frmFormality& d) {
        retype(d.Text3(), utf8("Nová komnata"));
        retype(d.Text1(), "5");
        retype(d.Text2(), "99");
        const QImage before = d.findChild<QWidget*>(QStringLiteral("Picture1"))->grab().toImage();
        d.HScroll1()->setValue(4);
        previewFollowed = d.findChild<QWidget*>(QStringLiteral("Picture1"))->grab().toImage() != before;
        QTest::keyClick(d.Text2(), Qt::Key_Return); // Enter is OK
    });
    QVERIFY(previewFollowed);
    const CaveRecord& now = editor.model().cave();
    QCOMPARE(QString::fromStdString(cp1250ToUtf8(now.Name)), utf8("Nová komnata"));
    QCOMPARE(now.Width, 19);
    QCOMPARE(now.Height, 50);
    QCOMPARE(now.TileSet, 4);
    // The amoeba at column 25 is gone with the columns cut off, and the counter with it.
    QCOMPARE(editor.model().NuOfOb('A'), 0);
    QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString("0"));
    // The canvas takes the new size and the view goes back to the top-left corner.
    QCOMPARE(editor.canvas()->size(), QSize(19 * 26, 50 * 26));
    QCOMPARE(editor.HScroll1()->maximum(), 0);
    QCOMPARE(editor.VScroll1()->maximum(), 78);
    QCOMPARE(editor.VScroll1()->value(), 0);
    QCOMPARE(editor.canvas()->pos(), QPoint(0, 0));
    // The tile-set entries show the new set.
    const EditorPictures pictures;
    QCOMPARE(editor.paletteImage(Entry::Earth)->picture().toImage(),
             pictures.entry(';', 4, PaletteImage::Side - 2).toImage());
    QCOMPARE(editor.paletteImage(Entry::Exit)->picture().toImage(),
             pictures.entry('T', 4, PaletteImage::Side - 2).toImage());

    // The width box shows the clamped width at the next opening; Zpět takes the whole OK back.
    withDialog(rig, [&](frmFormality& d) {
        widthAfterOk = d.Text1()->text();
        d.Command2()->click();
    });
    QCOMPARE(widthAfterOk, QString("19"));
    rig.action("mnuUndo")->trigger();
    QCOMPARE(editor.model().width(), 40);
    QCOMPARE(editor.model().cave().TileSet, cave.TileSet);
    QCOMPARE(editor.model().NuOfOb('A'), 1);
    QCOMPARE(editor.canvas()->size(), QSize(40 * 26, 25 * 26));
    QCOMPARE(editor.HScroll1()->maximum(), 42);
}

void FrmFormalityTest::sizeBoxesWithoutANumberGiveTheLowestSize()
{
    EditorRig rig;
    rig.open(CaveToLine(newCaveRecord()));
    withDialog(rig, [&](frmFormality& d) {
        retype(d.Text1(), "-4");
        retype(d.Text2(), "ab");
        d.Command1()->click();
    });
    QCOMPARE(rig.editor->model().width(), 19);
    QCOMPARE(rig.editor->model().height(), 11);
}

void FrmFormalityTest::stornoEscAndTheCloseControlKeepWhatWasTyped_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Storno") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close control") << 2;
}

void FrmFormalityTest::stornoEscAndTheCloseControlKeepWhatWasTyped()
{
    QFETCH(int, way);
    EditorRig rig;
    rig.open(CaveToLine(newCaveRecord()));
    const CaveRecord opened = rig.editor->model().cave();

    QString stornoCaption;
    withDialog(rig, [&](frmFormality& d) {
        stornoCaption = d.Command2()->text();
        retype(d.Text3(), utf8("Jiné jméno"));
        retype(d.Text1(), "44");
        d.HScroll1()->setValue(12);
        switch (way) {
        case 0: d.Command2()->click(); break;
        case 1: QTest::keyClick(d.Text3(), Qt::Key_Escape); break;
        default: d.close(); break;
        }
    });
    QCOMPARE(stornoCaption, QString("Storno"));
    QCOMPARE(rig.editor->model().cave(), opened);
    QVERIFY(!rig.action("mnuUndo")->isEnabled());

    // The next opening shows what was typed, and OK then applies it.
    QString name, width, line;
    int tileSet = -1;
    withDialog(rig, [&](frmFormality& d) {
        name = d.Text3()->text();
        width = d.Text1()->text();
        tileSet = d.HScroll1()->value();
        line = d.Label3()->text();
        d.Command1()->click();
    });
    QCOMPARE(name, utf8("Jiné jméno"));
    QCOMPARE(width, QString("44"));
    QCOMPARE(tileSet, 12);
    QCOMPARE(line, utf8("Améba zkamení po zaplnění 200 políček."));
    QCOMPARE(rig.editor->model().width(), 44);
    QCOMPARE(rig.editor->model().cave().TileSet, 12);
}

void FrmFormalityTest::textsHoldNoMoreThanACaveLine()
{
    EditorRig rig;
    rig.open(CaveToLine(newCaveRecord()));
    withDialog(rig, [&](frmFormality& d) {
        retype(d.Text3(), QString(200, QChar(u'ž')));
        d.Text4()->setPlainText(QStringLiteral("první řádek\ndruhý řádek ") + QString(200, QLatin1Char('x')));
        d.Command1()->click();
    });
    const CaveRecord& cave = rig.editor->model().cave();
    QCOMPARE(cave.Name.size(), std::size_t(190));
    QCOMPARE(cave.Descr.size(), std::size_t(190));
    QVERIFY(cave.Descr.starts_with(utf8ToCp1250("první řádek druhý řádek x")));
    // The cave still makes a line that reads back the same.
    const CaveRecord back = ParseCave(rig.editor->caveLine());
    QCOMPARE(back.Name, cave.Name);
    QCOMPARE(back.Descr, cave.Descr);
    QCOMPARE(back.TimeLimit, cave.TimeLimit);
}

QTEST_MAIN(FrmFormalityTest)
#include "frm_formality_test.moc"
