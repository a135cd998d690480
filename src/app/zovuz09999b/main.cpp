// Zovuz 0.9999 beta4: the start window, with the game window behind it.

#include <QApplication>
#include <QDateTime>
#include <QIcon>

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
    const QString folder = QCoreApplication::applicationDirPath();
    zovuz::QtDialogs dialogs;
    zovuz::FluidMidiOutput output;
    zovuz::MIDISynth midi(output);
    zovuz::SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));

    zovuz::Hra hra({dialogs, midi, random, edition, folder});
    zovuz::frmStart start({dialogs, midi, hra, edition, folder});
    // Closing the start window, or the congratulation after a collection's last cave, ends the program.
    QObject::connect(&start, &zovuz::frmStart::programEndRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    start.show();

    const int status = QApplication::exec();
    midi.CloseMidi();
    return status;
}
