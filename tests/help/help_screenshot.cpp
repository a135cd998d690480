// Takes the README's pictures of the help window: its page "Jak hrát" and its page "Ovládání", a real window on a
// real X server (run under Xvfb by the target `player_screenshots`), with the keys in a temporary settings file.

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "help/help_window.h"
#include "player/qt_keys.h"
#include "scripted_dialogs.h"

using namespace zovuz;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        qCritical("usage: help_screenshot HELP.png KEYS.png");
        return 2;
    }
    QTemporaryDir folder;
    const KeySettings settings(folder.filePath(QStringLiteral("zovuz.ini")));
    KeyBindings keys = makeKeyBindings();
    testing::ScriptedDialogs dialogs;
    HelpWindow help(keys, settings, dialogs);
    help.show();
    if (!QTest::qWaitForWindowExposed(&help))
        return 1;
    for (int page = 0; page < 2; ++page) {
        help.pages()->setCurrentIndex(page == 0 ? 0 : 2);
        QTest::qWait(300);
        if (!help.screen()->grabWindow(help.winId()).save(QString::fromLocal8Bit(argv[1 + page]), "PNG"))
            return 1;
    }
    return 0;
}
