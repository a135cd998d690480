// Takes the README's picture of the game window in play: a real window on a real X server (run under Xvfb by
// the target `screenshot`), a showcase cave, a few ticks of scripted play, and a grab of the window from the
// screen.
//
//     cmake --build build --target screenshot      (writes docs/hra.png)

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "game_fixture.h"
#include "rules/key_state.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

CaveDrawing showcase()
{
    CaveDrawing cave{{
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        "W;;;;;R;;;;D;;;;;;;;R;;;;;;;;W",
        "W;;R;;;;;;;;;;;;;;D;;;;;;R;;;W",
        "W;;;;;XXXXXXXX;;;;;;;;;;;;;;;W",
        "W;D;;;X......X;;;;;.....;;;;;W",
        "W;;;;;X..Q...X;;;;;..B..;;D;;W",
        "W;;;;;X......X;;;;;.....;;;;;W",
        "W;;R;;XXXXXXXX;;;;;;;;;;;;;;;W",
        "W;;;;;;;;;;;;;;;D;;;;;;AAA;;;W",
        "W;;;;1;D;;;;;;;;;;;;;;;AA;;;;W",
        "W;;D;;;;;;;;D;;;;;;R;;;;;;;;;W",
        "W;;;;;;;;RRRR;;;;;;;;;;;;;;;;W",
        "W;MMMMMMM;;;;;;;;;;D;;;;;2;;;W",
        "W;;;;;;;;;;;;;;;;;;;;;;;;;;;TW",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    }};
    cave.settings = {.timeLimit = 120, .diamondsNeeded = 6, .name = "Ukázková jeskyně",
                     .description = "Sebrat šest drahokamů a najít cíl."};
    return cave;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: hra_screenshot OUT.png");
        return 2;
    }
    HraRig rig(0); // the cell size the screen gives
    rig.hra->startGame(writeCollectionFile(rig.folder.path(), {showcase()}), 1, 1500);
    if (!QTest::qWaitForWindowExposed(rig.hra.get()))
        return 1;
    rig.start();
    // Dig to the right and down, leaving a tunnel behind.
    for (int key : {VirtualKey::Right, VirtualKey::Right, VirtualKey::Right, VirtualKey::Right, VirtualKey::Down,
                    VirtualKey::Right, VirtualKey::Right, VirtualKey::Right}) {
        rig.hra->keys().press(key);
        rig.tick();
        rig.hra->keys().release(key);
    }
    rig.tick(3);
    QTest::qWait(300);
    const QPixmap shot = rig.hra->screen()->grabWindow(rig.hra->winId());
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
