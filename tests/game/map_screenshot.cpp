// Takes the README's picture of the map: a real game window on a real X server (run under Xvfb by the target
// `player_screenshots`), the last cave of the shipped "Cesta do hlubin" (80 x 50 cells), a few steps of play and
// the map opened with M.
//
//     cmake --build build --target player_screenshots      (writes docs/map.png, docs/help.png, docs/keys.png)

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "game_fixture.h"
#include "player/qt_keys.h"
#include "rules/key_state.h"

using namespace zovuz;
using namespace zovuz::testing;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        qCritical("usage: map_screenshot COLLECTION.tp OUT.png");
        return 2;
    }
    HraRig rig(0); // the cell size the screen gives
    KeyBindings keys = makeKeyBindings();
    rig.hra = std::make_unique<Hra>(HraServices{.dialogs = rig.dialogs,
                                                .midi = rig.midi,
                                                .random = rig.random,
                                                .edition = Edition::current(),
                                                .programFolder = rig.folder.path(),
                                                .keyBindings = &keys});
    rig.hra->startGame(QString::fromLocal8Bit(argv[1]), 16, 1500);
    if (!QTest::qWaitForWindowExposed(rig.hra.get()))
        return 1;
    rig.start();
    for (int key : {VirtualKey::Right, VirtualKey::Right, VirtualKey::Down, VirtualKey::Down}) {
        rig.hra->keys().press(key);
        rig.tick();
        rig.hra->keys().release(key);
    }
    rig.tick(3);
    QTest::keyClick(rig.hra.get(), Qt::Key_M);
    QTest::qWait(300);
    const QPixmap shot = rig.hra->screen()->grabWindow(rig.hra->winId());
    return rig.hra->mapOpen() && shot.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
