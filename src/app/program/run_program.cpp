#include "app/program/run_program.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>

#include <iostream>

#include "app/common/program_start.h"
#include "app/program/program_windows.h"
#include "dialogs/qt_dialogs.h"
#include "editions/edition.h"
#include "game/fluid_midi_output.h"
#include "game/midi_synth.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"
#include "help/help_window.h"
#include "player/qt_keys.h"
#include "rules/random_source.h"

namespace zovuz {

int runProgram(QApplication& app, const Edition& edition)
{
    QApplication::setApplicationName(QStringLiteral("Zovuz"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(SpriteCache::render(appIconElement(), QSize(64, 64)))));

    const QString folder = prepareProgram(app);
    QtDialogs dialogs(folder);
    FluidMidiOutput output;
    MIDISynth midi(output);
    SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));

    ProgramWindows windows({dialogs, midi, random, edition, folder});
    // Closing the start window, or the end of the last cave, ends the program.
    QObject::connect(&windows.start(), &frmStart::programEndRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // The player's additions: their own keys, read once here and changed in the help window's "Ovládání".
    KeyBindings keys = makeKeyBindings();
    const KeySettings keySettings;
    HelpWindow* help = nullptr;
    if (edition.playerAdditions) {
        keySettings.load(keys, std::cerr);
        windows.start().setHelpOpener([&] {
            if (help == nullptr)
                help = new HelpWindow(keys, keySettings, dialogs, &windows.start());
            help->show();
            help->raise();
            help->activateWindow();
        });
    }

    // The program's own name aside, what is left after Qt took its options is a file to open.
    windows.open(QCoreApplication::arguments().mid(1));

    const int status = QApplication::exec();
    midi.CloseMidi();
    return status;
}

} // namespace zovuz
