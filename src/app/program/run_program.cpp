#include "app/program/run_program.h"

#include <QApplication>
#include <QDateTime>
#include <QIcon>

#include <memory>

#include "app/common/program_start.h"
#include "app/program/cave_editor_link.h"
#include "app/program/start_window_link.h"
#include "cave_editor/frm_main.h"
#include "collection_editor/frm_sada.h"
#include "dialogs/qt_dialogs.h"
#include "editions/edition.h"
#include "game/fluid_midi_output.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"
#include "rules/random_source.h"
#include "start/frm_start.h"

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

    Hra hra({dialogs, midi, random, edition, folder});
    frmStart start({dialogs, midi, hra, edition, folder});
    // Closing the start window, or the end of the last cave, ends the program.
    QObject::connect(&start, &frmStart::programEndRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    // The editors, in the editions that have them. The collection editor's file dialogs start in the folder the
    // start window lists, so that a saved collection is found there; leaving it shows the start window reloaded.
    // Its caves are edited in the cave editor, which hands them back to it.
    std::unique_ptr<frmSada> sada;
    std::unique_ptr<frmMain> caveEditor;
    if (edition.editorEntry != EditorEntry::None) {
        sada = std::make_unique<frmSada>(dialogs, start.defaultCollFolder(), edition);
        caveEditor = std::make_unique<frmMain>(CaveEditorServices{dialogs, hra, *sada, edition});
        connectCaveEditor(*sada, *caveEditor);
        connectStartWindow(start, *sada);
    }

    start.show();

    const int status = QApplication::exec();
    midi.CloseMidi();
    return status;
}

} // namespace zovuz
