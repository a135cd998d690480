// Zovuz 0.9999 beta4: the start window, with the game window, the collection editor and the cave editor behind it.

#include <QApplication>
#include <QDateTime>
#include <QIcon>

#include "app/common/program_start.h"
#include "cave_editor/frm_main.h"
#include "collection_editor/cave_editor_link.h"
#include "collection_editor/frm_sada.h"
#include "collection_editor/start_window_link.h"
#include "dialogs/qt_dialogs.h"
#include "editions/edition.h"
#include "game/fluid_midi_output.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"
#include "rules/random_source.h"
#include "start/frm_start.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zovuz"));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(zovuz::SpriteCache::render(zovuz::appIconElement(), QSize(64, 64)))));

    const zovuz::Edition& edition = zovuz::Edition::current();
    const QString folder = zovuz::prepareProgram(app);
    zovuz::QtDialogs dialogs(folder);
    zovuz::FluidMidiOutput output;
    zovuz::MIDISynth midi(output);
    zovuz::SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));

    zovuz::Hra hra({dialogs, midi, random, edition, folder});
    zovuz::frmStart start({dialogs, midi, hra, edition, folder});
    // Closing the start window, or the congratulation after a collection's last cave, ends the program.
    QObject::connect(&start, &zovuz::frmStart::programEndRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // "Editor" opens the collection editor with a new collection; its file dialogs start in the folder the start
    // window lists, so that a saved collection is found there. Leaving it shows the start window reloaded with
    // the default folder. Its caves are edited in the cave editor, which hands them back to it.
    zovuz::frmSada sada(dialogs, start.defaultCollFolder(), edition);
    zovuz::frmMain caveEditor({dialogs, hra, sada, edition});
    zovuz::connectCaveEditor(sada, caveEditor);
    zovuz::connectStartWindow(start, sada);

    start.show();

    const int status = QApplication::exec();
    midi.CloseMidi();
    return status;
}
