// Takes the pictures of "Ověřit komnatu..." for docs/: the real editor, the real dialogs and the real search on a
// real X server (run under Xvfb by the target `verify_screenshots`). The cave is "Rostoucí bludiště" of the
// shipped collection Cesta do hlubin, which the search wins in some seconds: the first picture shows its progress
// window, the second the box that tells the game found.
//
//     cmake --build build --target verify_screenshots     (writes docs/verify_progress.png and docs/verify_found.png)

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/program/program_verifier.h"
#include "capture_midi_output.h"
#include "cave/cave_line.h"
#include "cave_editor/frm_main.h"
#include "dialogs/qt_dialogs.h"
#include "editor_rig.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "rules/random_source.h"
#include "verification/search_progress_dialog.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

// The screen under both windows, as the designer sees them.
bool save(const QWidget& back, const QWidget& front, const char* path)
{
    const QRect both = back.frameGeometry().united(front.frameGeometry()).adjusted(-8, -8, 8, 8);
    const QPixmap shot = back.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height());
    return shot.save(QString::fromLocal8Bit(path), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4) {
        qCritical("usage: verify_screenshot COLLECTION.tp PROGRESS.png FOUND.png");
        return 2;
    }
    QtDialogs dialogs;
    CaptureMidiOutput output;
    MIDISynth midi(output);
    SeededRandom random(20261213);
    QTemporaryDir folder;
    Hra hra({dialogs, midi, random, Edition::current(), folder.path(), 26});
    KeptHandBack handBack;
    ProgramVerifier verifier;
    frmMain editor({dialogs, hra, handBack, Edition::current(), {}, &verifier});

    const std::string line = FetchCaveLine(argv[1], 9);
    if (line.empty())
        return 1;
    editor.OpenCave(CaveToLine(ParseCave(line)));
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return 1;

    bool progressTaken = false;
    bool foundTaken = false;
    QTimer::singleShot(300, &editor, [&] { editor.verifyCave(); });
    QTimer::singleShot(3300, &editor, [&] {
        if (SearchProgressDialog* progress = editor.searchProgress())
            progressTaken = save(editor, *progress, argv[2]);
    });
    // The box is modal: it is found from a timer that keeps running in its event loop, and closed with OK.
    QTimer poll;
    poll.setInterval(200);
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        poll.stop();
        QTimer::singleShot(300, box, [&, box] {
            foundTaken = save(editor, *box, argv[3]);
            box->buttons().last()->click();
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        });
    });
    poll.start();
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    QApplication::exec();
    return progressTaken && foundTaken ? 0 : 1;
}
