/*
 * Builds the files and windows that the start-window tests work on. Sketches of collections become
 * decoded lines, which are scrambled with Encode and written with CRLF endings into the edition's
 * folder under the rig's program folder. StartRig holds that folder, the scripted dialogs and the
 * other services. open() must follow any file writing, because the windows are only created then;
 * it builds Hra before frmStart, which is handed *hra. The other helpers read the list, combo
 * boxes and labels by object name, and win a cave by calling the game's timer slots directly.
 */
#include "start_fixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include "cave/cave_line.h"
#include "cave/cp1250.h"
#include "cave/kodovani.h"
#include "test_cave.h"

namespace zovuz::testing {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string caveLine(const CaveSketch& cave, bool withSlime)
{
    return test::caveLine(cave.rows, {.timeLimit = cave.time, .diamondsNeeded = 0, .name = cave.name}, withSlime);
}

std::vector<std::string> collectionLines(const CollectionSketch& collection)
{
    const std::string name = utf8ToCp1250(collection.name);
    const std::string author = utf8ToCp1250(collection.author);
    // First line: ValueChar of the cp1250 name's length, the name, then one character per mark as
    // 64 + mark, so marks {1, 3} append "AC".
    std::string line1 = ValueChar(static_cast<int>(name.size())) + name;
    for (int mark : collection.marks)
        line1 += static_cast<char>(64 + mark);
    std::vector<std::string> lines = {
        line1,
        ValueChar(static_cast<int>(author.size())) + author + utf8ToCp1250(collection.description),
        collection.points,
    };
    // Each cave line gets the suffix for its 1-based number, so the first cave takes
    // caveSuffix(1).
    for (std::size_t i = 0; i < collection.caves.size(); ++i)
        lines.push_back(caveLine(collection.caves[i], collection.slime) + caveSuffix(static_cast<int>(i) + 1));
    lines.push_back(utf8ToCp1250(collection.congratulation));
    return lines;
}

QString writeRawFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open or a short write ends the whole run with qFatal, so callers never check the
    // result.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString writeScrambledLines(const QString& path, const std::vector<std::string>& decodedLines)
{
    QByteArray bytes;
    for (const std::string& line : decodedLines)
        bytes += QByteArray::fromStdString(Encode(line)) + "\r\n";
    return writeRawFile(path, bytes);
}

QString writeCollection(const QString& folder, const QString& fileName, const CollectionSketch& collection)
{
    return writeScrambledLines(QDir(folder).filePath(fileName), collectionLines(collection));
}

StartRig::StartRig(const Edition& edition) : edition(edition)
{
    // Only the edition's own collection folder is created; open() expects it to exist.
    QDir(programFolder.path()).mkdir(utf8(edition.folderName));
}

QString StartRig::komnaty() const
{
    return programFolder.path() + QLatin1Char('/') + utf8(edition.folderName);
}

void StartRig::open()
{
    // Hra must exist before frmStart, whose services take a reference to it; the clock lambda
    // reads `now` at each call, so a test may set it after open().
    hra = std::make_unique<Hra>(HraServices{dialogs, midi, random, edition, programFolder.path(), 32});
    start = std::make_unique<frmStart>(
        StartServices{dialogs, midi, *hra, edition, programFolder.path(), [this] { return now; }});
    start->show();
}

QStringList StartRig::listed() const
{
    QStringList names;
    for (int i = 0; i < start->List1()->count(); ++i)
        names << start->List1()->item(i)->text();
    return names;
}

QPushButton* StartRig::button(const char* objectName) const
{
    return start->findChild<QPushButton*>(QString::fromLatin1(objectName));
}

QLabel* StartRig::label(const char* objectName) const
{
    return start->findChild<QLabel*>(QString::fromLatin1(objectName));
}

QStringList StartRig::offeredCaves() const
{
    QStringList names;
    for (int i = 0; i < poSt().Combo1()->count(); ++i)
        names << poSt().Combo1()->itemText(i);
    return names;
}

QList<int> StartRig::offeredNumbers() const
{
    QList<int> numbers;
    for (int i = 0; i < poSt().Combo1()->count(); ++i)
        numbers << poSt().Combo1()->itemData(i).toInt();
    return numbers;
}

QString StartRig::gameText(const char* objectName) const
{
    const auto* found = hra->findChild<QLabel*>(QString::fromLatin1(objectName));
    // A missing label yields "<no name>" rather than a null dereference, so a comparison fails
    // with a readable value.
    return found != nullptr ? found->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(objectName));
}

void StartRig::startAt(int index) const
{
    // Used where Start opens the starting-cave dialog: it picks the cave at `index` there and
    // starts it.
    button("Command1")->click();
    poSt().Combo1()->setCurrentIndex(index);
    poSt().Command1()->click();
}

void StartRig::winCave() const
{
    hra->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    constexpr int Right = 39;
    // Right is held down while the tick timer is driven by hand, at most 50 times, until the game
    // stops ticking.
    hra->keys().press(Right);
    for (int tick = 0; tick < 50 && hra->tickRunning(); ++tick)
        hra->tmrHraTimer();
    hra->keys().release(Right);
    // QVERIFY2 only leaves this helper; the caller has to check for failure itself if it must
    // stop.
    QVERIFY2(!hra->tickRunning(), "the dog never reached the exit");
    QVERIFY(hra->countdownRunning());
    // The end-of-cave countdown is stepped up to 1000 times, until it stops.
    for (int step = 0; step < 1000 && hra->countdownRunning(); ++step)
        hra->tmrSecondsTimer();
}

} // namespace zovuz::testing
