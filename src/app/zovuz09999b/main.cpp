// Zovuz 0.9999 beta4. Until the start window exists, the program opens the game window on cave 1 of the first
// collection in its komnaty/ folder, or on the new cave when the folder holds none.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "dialogs/qt_dialogs.h"
#include "game/fluid_midi_output.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"
#include "rules/random_source.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zovuz"));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(zovuz::SpriteCache::render(zovuz::appIconElement(), QSize(64, 64)))));

    const QString folder = QCoreApplication::applicationDirPath();
    zovuz::QtDialogs dialogs;
    zovuz::FluidMidiOutput output;
    zovuz::MIDISynth midi(output);
    zovuz::SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));

    zovuz::Hra hra({dialogs, midi, random, zovuz::Edition::current(), folder});
    QObject::connect(&hra, &zovuz::Hra::gameEnded, &app, &QCoreApplication::quit);
    QObject::connect(&hra, &zovuz::Hra::programEndRequested, &app, &QCoreApplication::quit);

    const QStringList collections =
        QDir(folder + QStringLiteral("/komnaty")).entryList({QStringLiteral("*.tp")}, QDir::Files, QDir::Name);
    if (collections.isEmpty()) {
        hra.startGame(QString::fromUtf8(zovuz::NewCavePath.data(), zovuz::NewCavePath.size()), 1, 0);
    } else {
        const QString path = folder + QStringLiteral("/komnaty/") + collections.front();
        const auto collection = zovuz::readCollection(QFile::encodeName(path).toStdString());
        hra.startGame(path, 1, collection ? collection->startingPoints() : 0);
    }
    const int status = QApplication::exec();
    midi.CloseMidi();
    return status;
}
