/*
 * Builds what a program needs and runs Qt's event loop: name and icon, working folder, Qt dialogs,
 * MIDI output, a time-seeded random source and the verifier, then the player's keys, records and
 * gamepad when the edition has player additions. These are locals declared before ProgramWindows,
 * which takes references and pointers to them, so they outlive the windows. The start window's
 * programEndRequested quits the loop, and MIDI is closed after it.
 */
#include "app/program/run_program.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>

#include <iostream>
#include <memory>
#include <optional>

#include "app/common/program_start.h"
#include "app/program/program_verifier.h"
#include "app/program/program_windows.h"
#include "dialogs/qt_dialogs.h"
#include "editions/edition.h"
#include "game/fluid_midi_output.h"
#include "game/midi_synth.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"
#include "help/help_window.h"
#include "player/gamepad.h"
#include "player/qt_keys.h"
#include "player/record_store.h"
#include "player/records_file.h"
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
    // The seed is the current time in milliseconds, so runs started at different moments get
    // different sequences.
    SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    ProgramVerifier verifier;

    // The player's additions: their own keys (changed in the help window's "Ovládání"), their records, and the
    // gamepad, in the edition that has them.
    KeyBindings keys = makeKeyBindings();
    // keySettings, records and gamepad exist in every edition but are loaded only with player
    // additions; otherwise ProgramWindows gets null pointers and an empty settings file.
    const KeySettings keySettings;
    std::optional<RecordStore> records;
    std::unique_ptr<Gamepad> gamepad;
    if (edition.playerAdditions) {
        keySettings.load(keys, std::cerr);
        records.emplace(recordsFile().toStdString(), std::cerr);
        gamepad = std::make_unique<Gamepad>();
    }

    ProgramWindows windows({.dialogs = dialogs,
                            .midi = midi,
                            .random = random,
                            .edition = edition,
                            .folder = folder,
                            .keyBindings = edition.playerAdditions ? &keys : nullptr,
                            .records = records ? &*records : nullptr,
                            .settingsFile = edition.playerAdditions ? keySettings.file() : QString(),
                            .verifier = edition.caveVerification ? &verifier : nullptr});
    // Closing the start window, or the end of the last cave, ends the program.
    QObject::connect(&windows.start(), &frmStart::programEndRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    HelpWindow* help = nullptr;
    if (edition.playerAdditions) {
        Hra& hra = windows.hra();
        QObject::connect(gamepad.get(), &Gamepad::inputChanged, &hra, &Hra::takeGamepadInput);
        QObject::connect(gamepad.get(), &Gamepad::buttonPressed, &hra, &Hra::takeGamepadButton);
        windows.start().setHelpOpener([&] {
            // The help window is made on first use and kept; later requests only show and raise
            // it. Its Qt parent is the start window, which deletes it.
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
    // The synth is closed only once the event loop has returned.
    midi.CloseMidi();
    return status;
}

} // namespace zovuz
