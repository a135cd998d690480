/*
 * Supplies the window tests with a sample cave, a collection file on disk and HraRig, which builds
 * an Hra from services it owns: scripted dialogs, a MIDI synth over a capturing output, a seeded
 * random source and a temporary folder. The rig's lookups find the window's children by object
 * name. start clicks the Start button, and tick calls the timer slot directly, so a test advances
 * the game one step at a time without a running timer.
 */
#include "game_fixture.h"

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"

namespace zovuz::testing {

CaveDrawing corridor()
{
    return {{"WWWWWWWWWW", "W1;D;DT..W", "WWWWWWWWWW"},
            {.timeLimit = 150, .diamondsNeeded = 2, .diamondPoints = 5, .diamondPointsOpen = 12, .tileSet = 3}};
}

QString writeCollectionFile(const QString& folder, const std::vector<CaveDrawing>& caves, const char* name,
                            const char* congratulation)
{
    Collection collection;
    collection.name = utf8ToCp1250(name);
    collection.author = "Autor";
    collection.description = utf8ToCp1250("Sada pro zkoušky okna");
    collection.points = "0";
    collection.startMarks[1] = true;
    // Cave slots are numbered from 1, so drawing i becomes cave i + 1, which matches the start
    // mark on cave 1.
    for (std::size_t i = 0; i < caves.size(); ++i)
        collection.caves[i + 1] = caveLine(caves[i]);
    collection.caveCount = static_cast<int>(caves.size());
    collection.congratulation = utf8ToCp1250(congratulation);
    // The file name is fixed, so a second call with the same folder overwrites the first file.
    const QString path = folder + QStringLiteral("/sada.tp");
    writeCollection(path.toStdString(), collection);
    return path;
}

HraRig::HraRig(int cellSize, const Edition& edition)
{
    // hra is declared last, so it is destroyed before the dialogs, synth, random source and folder
    // it was given.
    hra = std::make_unique<Hra>(HraServices{dialogs, midi, random, edition, folder.path(), cellSize});
}

QLabel* HraRig::label(const char* objectName) const
{
    return hra->findChild<QLabel*>(QString::fromLatin1(objectName));
}

QWidget* HraRig::widget(const char* objectName) const
{
    return hra->findChild<QWidget*>(QString::fromLatin1(objectName));
}

QPushButton* HraRig::button(const char* objectName) const
{
    return hra->findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QString HraRig::text(const char* objectName) const
{
    const QLabel* found = label(objectName);
    return found != nullptr ? found->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(objectName));
}

QColor HraRig::messageColour() const
{
    return label("Message1")->palette().color(QPalette::WindowText);
}

void HraRig::start() const
{
    button("Command1")->click();
}

void HraRig::tick(int count) const
{
    for (int i = 0; i < count; ++i)
        hra->tmrHraTimer();
}

QPoint HraRig::dog(int number) const
{
    const DogRecord& record = hra->engine().field().Dogs[static_cast<std::size_t>(number)];
    return QPoint(record.X, record.Y);
}

} // namespace zovuz::testing
