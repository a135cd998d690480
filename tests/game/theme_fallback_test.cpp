// Without its theme file the game still draws: every picture is a cell of one plain colour, the kinds told apart,
// and standard error says once why.

#include <QRegularExpression>
#include <QtTest>

#include <set>

#include "game/sprite_cache.h"
#include "game/theme_names.h"

using namespace zovuz;

namespace {

// The one colour an image is filled with; an invalid colour when it holds more than one.
QColor plainFill(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return {};
    return QColor::fromRgba(first);
}

} // namespace

class ThemeFallbackTest : public QObject {
    Q_OBJECT

private slots:
    void aMissingThemeGivesPlainColouredCellsAndOneMessage()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QTest::ignoreMessage(QtWarningMsg,
                             "Zovuz: soubor obrázků /nonexistent/zovuz.svg chybí, buňky se kreslí jen barvami.");
        SpriteCache::useThemeFile(QStringLiteral("/nonexistent/zovuz.svg"));

        const SpriteCache cells(32);
        QVERIFY(!SpriteCache::themeLoaded());
        const std::vector<std::string> kinds = {
            emptyElement(),    earthElement(0),     stoneElement(0),  steelElement(0),     exitElement(0),
            diamondElement(),  wallElement(),       magicWallElement(), fireflyElement(0), butterflyElement(0),
            flyElement(0),     amoebaElement(0),    slimeElement(0),  explosionElement(0), dogElement(DogPose::Front),
        };
        std::set<QRgb> colours;
        for (const std::string& kind : kinds) {
            const QImage& cell = cells.image(kind);
            QCOMPARE(cell.size(), QSize(32, 32));
            const QColor fill = plainFill(cell);
            QVERIFY2(fill.isValid(), kind.c_str());
            colours.insert(fill.rgb());
        }
        // Each kind of cell has a colour of its own, so a cave can still be read and played.
        QCOMPARE(colours.size(), kinds.size());
        QCOMPARE(plainFill(cells.image(emptyElement())), QColor(Qt::black));
        // Frames and tile sets of one kind look alike; the magic-wall overlay stays clear over its wall.
        QCOMPARE(plainFill(cells.image(earthElement(7))), plainFill(cells.image(earthElement(0))));
        QCOMPARE(plainFill(cells.image(fireflyElement(3))), plainFill(cells.image(fireflyElement(0))));
        QCOMPARE(plainFill(cells.image(magicOverlayElement(0))), QColor(Qt::transparent));

        // Pictures drawn later, at other sizes, say nothing more.
        const SpriteCache small(26);
        QCOMPARE(plainFill(SpriteCache::render(diamondIconElement(), QSize(16, 16))),
                 plainFill(cells.image(diamondElement())));
    }
};

QTEST_MAIN(ThemeFallbackTest)
#include "theme_fallback_test.moc"
