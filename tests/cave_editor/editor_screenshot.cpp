// Takes the picture of the cave editor for docs/: a real window on a real X server (run under Xvfb by the target
// `editor_screenshots`), a showcase cave with a few strokes painted, and a grab of the window from the screen.
// With a second argument it also grabs the properties dialog.
//
//     cmake --build build --target editor_screenshots     (writes docs/editor.png and docs/editor_properties.png)

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "cave/cave_line.h"
#include "cave/cp1250.h"
#include "cave_editor/frm_formality.h"
#include "cave_editor/palette_widgets.h"
#include "editor_rig.h"
#include "test_cave.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

std::string showcase()
{
    const std::vector<std::string> rows = {
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        "W;;;;;R;;;;D;;;;;;;;R;;;;;;;;;;W",
        "W;;R;;;;;;;;;;;;;;D;;;;;;R;;;;;W",
        "W;;;;;XXXXXXXX;;;;;;;;;;;;;;;;;W",
        "W;D;;;X......X;;;;;.....;;;;;;;W",
        "W;;;;;X..Q...X;;;;;..B..;;D;;;;W",
        "W;;;;;X......X;;;;;.....;;;;;;;W",
        "W;;R;;XXXXXXXX;;;;;;;;;;;;;;;;;W",
        "W;;;;;;;;;;;;;;;D;;;;;;AAA;;;;;W",
        "W;;;;1;D;;;;;;;;;;;;;;;AA;;;;;;W",
        "W;;D;;;;;;;;D;;;;;;R;;;;;;;;;;;W",
        "W;;;;;;;;RRRR;;;;;;;;;;SSS;;;;;W",
        "W;MMMMMMM;;;;;;;;;;D;;;;;2;;;;;W",
        "W;;;;;;;;;K;;;;;L;;;;;;;;;;;;;TW",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    };
    return test::caveLine(rows, {.timeLimit = 120, .diamondsNeeded = 6, .name = "Ukázková jeskyně",
                                 .description = "Sebrat šest drahokamů a najít cíl."});
}

bool save(QWidget* window, const char* path)
{
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    return shot.save(QString::fromLocal8Bit(path), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qCritical("usage: editor_screenshot EDITOR.png [PROPERTIES.png]");
        return 2;
    }
    EditorRig rig;
    rig.open(showcase());
    if (!QTest::qWaitForWindowExposed(rig.editor.get()))
        return 1;
    // A stroke of stones and the firefly chosen for the left button.
    EditorRig::pressOn(rig.editor->paletteImage(Entry::Stone), Qt::LeftButton);
    rig.press(cellCentre(15, 9), Qt::LeftButton, Qt::LeftButton);
    for (int x = 16; x <= 18; ++x)
        rig.move(cellCentre(x, 9), Qt::LeftButton);
    rig.release(cellCentre(18, 9), Qt::LeftButton, Qt::NoButton);
    EditorRig::pressOn(rig.editor->paletteImage(Entry::Firefly), Qt::LeftButton);
    EditorRig::pressOn(rig.editor->paletteImage(Entry::Earth), Qt::RightButton);
    QTest::qWait(300);
    bool ok = save(rig.editor.get(), argv[1]);

    if (argc > 2) {
        frmFormality* dialog = rig.editor->formalityDialog();
        QTimer::singleShot(300, dialog, [&] {
            ok = save(dialog, argv[2]) && ok;
            dialog->reject();
        });
        rig.editor->showProperties();
    }
    return ok ? 0 : 1;
}
