// A cave drawn whole, as the game shows it at set-up: by the picture code and by `zovuz-tool render`.

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include "commands.h"
#include "game/cave_render.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"
#include "game_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

// A 5 × 4 cave in steel, drawn with tile set 5; the test below finds the dog at (1, 1), earth at
// (2, 1), a diamond at (3, 1), a stone at (2, 2) and the closed exit at (3, 2).
CaveDrawing smallCave()
{
    return {{"WWWWW", "W1;DW", "W.RTW", "WWWWW"}, {.tileSet = 5}};
}

// The cell (x, y) of `image` shows exactly `element`.
bool cellShows(const QImage& image, int x, int y, int cell, const std::string& element)
{
    // The sprite is drawn over black, as the cave picture shows it, so its transparent parts
    // compare as black; both sides are RGB32, so only pixel values decide the match.
    QImage expected(cell, cell, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    painter.drawImage(0, 0, SpriteCache::render(element, QSize(cell, cell)));
    painter.end();
    return image.copy(x * cell, y * cell, cell, cell).convertToFormat(QImage::Format_RGB32) == expected;
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT

private slots:
    // Every checked cell is compared pixel for pixel against its sprite, so at 20-pixel cells the
    // picture must be exactly 5 × 20 by 4 × 20, i.e. 100 × 80, one cell per character of the cave
    // line.
    void theWholeCaveIsDrawnAtSetUp()
    {
        const QImage image = renderCave(caveLine(smallCave()), 20, Edition::current());
        QCOMPARE(image.size(), QSize(5 * 20, 4 * 20));
        QVERIFY(cellShows(image, 0, 0, 20, steelElement(5)));
        QVERIFY(cellShows(image, 1, 1, 20, dogElement(DogPose::Front)));
        QVERIFY(cellShows(image, 2, 1, 20, earthElement(5)));
        QVERIFY(cellShows(image, 3, 1, 20, diamondElement()));
        QVERIFY(cellShows(image, 2, 2, 20, stoneElement(5)));
        // A closed exit looks like the steel wall.
        QVERIFY(cellShows(image, 3, 2, 20, steelElement(5)));
        // Earth of tile set 6 must not match, which shows that the cave's tile set, not a default,
        // chose the sprite.
        QVERIFY(!cellShows(image, 2, 1, 20, earthElement(6)));
    }

    void theToolWritesThePicture()
    {
        QTemporaryDir folder;
        // Two equal caves make `--cave 2` a valid choice while its picture can still be checked
        // against the same cells.
        const QString collection = writeCollectionFile(folder.path(), {smallCave(), smallCave()});
        const QString out = folder.filePath(QStringLiteral("komnata.png"));
        std::istringstream in;
        std::ostringstream stdOut, stdErr;
        tool::Io io{in, stdOut, stdErr};
        const int status = tool::runTool(
            {"render", collection.toStdString(), "--cave", "2", "--cell", "26", "-o", out.toStdString()}, io);
        QCOMPARE(status, 0);
        const QImage written(out);
        // At `--cell 26` the 5 × 4 cave comes out 130 × 104.
        QCOMPARE(written.size(), QSize(5 * 26, 4 * 26));
        QVERIFY(cellShows(written, 2, 1, 26, earthElement(5)));
    }

    void theToolRefusesBadArguments_data()
    {
        // Each row pairs bad arguments with a piece of text the tool must print on its error
        // stream; "@" stands for the collection path.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("no output") << QStringList{"render", "@", "--cave", "1"} << "usage";
        QTest::newRow("no cave") << QStringList{"render", "@", "-o", "x.png"} << "usage";
        QTest::newRow("cave 0") << QStringList{"render", "@", "--cave", "0", "-o", "x.png"} << "usage";
        QTest::newRow("tiny cells") << QStringList{"render", "@", "--cave", "1", "--cell", "2", "-o", "x.png"}
                                    << "cell size";
        // The collection written below holds one cave, so cave 7 is missing.
        QTest::newRow("missing cave") << QStringList{"render", "@", "--cave", "7", "-o", "x.png"} << "no cave 7";
    }

    void theToolRefusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString collection = writeCollectionFile(folder.path(), {smallCave()});
        tool::Args args;
        for (const QString& argument : arguments)
            args.push_back(argument == QLatin1String("@") ? collection.toStdString() : argument.toStdString());
        std::istringstream in;
        std::ostringstream stdOut, stdErr;
        tool::Io io{in, stdOut, stdErr};
        // Refused arguments end with status 2, unlike the 0 of a written picture.
        QCOMPARE(tool::runTool(args, io), 2);
        QVERIFY2(QString::fromStdString(stdErr.str()).contains(error), stdErr.str().c_str());
    }
};

QTEST_MAIN(RenderTest)
#include "render_test.moc"
