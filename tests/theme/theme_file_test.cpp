// The theme file as the game reads it: every picture the name table can ask
// for exists, fills its box, covers its cell, and is told apart from its
// neighbours in a cycle or a tile set.

#include "game/theme_names.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace zovuz;

namespace {

constexpr int EditorCell = 26;

// Pictures shown on coloured panels rather than in a cell; they may be transparent.
bool isIcon(const std::string &id)
{
    return id == diamondIconElement() || id == recordMarkElement() || id == replayMarkElement() ||
           id == recordBoxElement() || id == appIconElement();
}

bool isOverlay(const std::string &id) { return id.rfind("magic_overlay_", 0) == 0; }

struct Rgb {
    double r = 0, g = 0, b = 0;
    double distance(const Rgb &o) const { return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b)); }
};

} // namespace

class ThemeFileTest : public QObject {
    Q_OBJECT

    QSvgRenderer m_renderer;

    QImage render(const std::string &id, int width)
    {
        const int height = isOverlay(id) ? width / 2 : width;
        QImage img(width, height, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        m_renderer.render(&p, QString::fromStdString(id), QRectF(0, 0, width, height));
        return img;
    }

    // Mean colour of the pixels inside `area` (all of the picture when empty).
    Rgb meanColour(const std::string &id, int width = EditorCell, QRect area = {})
    {
        const QImage img = render(id, width);
        if (area.isNull())
            area = img.rect();
        Rgb sum;
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                sum.r += c.red();
                sum.g += c.green();
                sum.b += c.blue();
                ++n;
            }
        return {sum.r / n, sum.g / n, sum.b / n};
    }

    // Share of the pixels in which two pictures differ noticeably.
    double differingShare(const std::string &a, const std::string &b, int width = 50)
    {
        const QImage ia = render(a, width), ib = render(b, width);
        int differ = 0;
        for (int y = 0; y < ia.height(); ++y)
            for (int x = 0; x < ia.width(); ++x) {
                const QColor ca = ia.pixelColor(x, y), cb = ib.pixelColor(x, y);
                if (std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) +
                        std::abs(ca.blue() - cb.blue()) + std::abs(ca.alpha() - cb.alpha()) > 48)
                    ++differ;
            }
        return double(differ) / (ia.width() * ia.height());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_renderer.load(QStringLiteral(ZOVUZ_THEME_SVG)), ZOVUZ_THEME_SVG);
    }

    void everyPicture_data()
    {
        QTest::addColumn<QString>("id");
        for (const auto &id : allThemeElements())
            QTest::newRow(id.c_str()) << QString::fromStdString(id);
    }

    // The renderer maps an element's bounds onto the target rectangle, so a
    // shape that sticks out of its box would shrink and shift the picture.
    void everyPicture()
    {
        QFETCH(QString, id);
        QVERIFY(m_renderer.elementExists(id));
        const QSizeF expected = isOverlay(id.toStdString()) ? QSizeF(100, 50) : QSizeF(100, 100);
        QCOMPARE(m_renderer.boundsOnElement(id).size(), expected);

        // A cell keeps what was last painted into it, so a cell picture must
        // cover every pixel or the old picture would show through.
        const QImage img = render(id.toStdString(), EditorCell);
        int opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                opaque += qAlpha(img.pixel(x, y)) == 255;
        if (isIcon(id.toStdString())) {
            QVERIFY(opaque > img.width() * img.height() / 5);
            QVERIFY(opaque < img.width() * img.height());
        } else {
            QCOMPARE(opaque, img.width() * img.height());
        }
    }

    void tileSetsLookDifferent()
    {
        // A set's look: the mean colours of its earth, stone and steel wall.
        std::vector<std::array<Rgb, 3>> sets;
        for (int t = 0; t < TileSetCount; ++t)
            sets.push_back({meanColour(earthElement(t)), meanColour(stoneElement(t)), meanColour(steelElement(t))});
        for (int a = 0; a < TileSetCount; ++a)
            for (int b = a + 1; b < TileSetCount; ++b) {
                const QByteArray pair = QByteArray::number(a) + " and " + QByteArray::number(b);
                double sum = 0;
                for (int role = 0; role < 3; ++role)
                    sum += std::pow(sets[a][role].distance(sets[b][role]), 2);
                QVERIFY2(sets[a][0].distance(sets[b][0]) > 30, "earth of sets " + pair);
                QVERIFY2(std::sqrt(sum) > 80, "sets " + pair);
            }
    }

    // Stones must stand out from the earth they lie in, and walls from both.
    void stonesStandOutOnTheirEarth()
    {
        const QRect middle(8, 8, 10, 10);
        for (int t = 0; t < TileSetCount; ++t) {
            const Rgb earth = meanColour(earthElement(t));
            QVERIFY2(meanColour(stoneElement(t), EditorCell, middle).distance(earth) > 40,
                     QByteArray("stone of set ") + QByteArray::number(t));
            QVERIFY2(meanColour(steelElement(t)).distance(earth) > 40,
                     QByteArray("steel wall of set ") + QByteArray::number(t));
            QVERIFY2(differingShare(steelElement(t), exitElement(t)) > 0.2,
                     QByteArray("open exit of set ") + QByteArray::number(t));
        }
    }

    void animationFramesDiffer_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        auto add = [](const std::string &a, const std::string &b) {
            QTest::newRow((a + " " + b).c_str()) << QString::fromStdString(a) << QString::fromStdString(b);
        };
        for (int f = 0; f + 1 < FourFrameCount; ++f) {
            add(fireflyElement(f), fireflyElement(f + 1));
            add(butterflyElement(f), butterflyElement(f + 1));
            add(amoebaElement(f), amoebaElement(f + 1));
            add(slimeElement(f), slimeElement(f + 1));
        }
        add(flyElement(0), flyElement(1));
        for (int s = 0; s + 1 < ExplosionFrameCount; ++s)
            add(explosionElement(s), explosionElement(s + 1));
        for (int f = 0; f + 1 < MagicOverlayFrameCount; ++f)
            add(magicOverlayElement(f), magicOverlayElement(f + 1));
        add(dogElement(DogPose::Front), dogElement(DogPose::Idle1));
        add(dogElement(DogPose::Idle1), dogElement(DogPose::Idle2));
        add(dogElement(DogPose::Idle2), dogElement(DogPose::Idle3));
        add(dogElement(DogPose::Left), dogElement(DogPose::Right));
        add(dogElement(DogPose::Front), dogElement(DogPose::Back));
        add(numberedDogElement(6), numberedDogElement(9));
    }

    void animationFramesDiffer()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(differingShare(first.toStdString(), second.toStdString()) > 0.01);
    }

    // Each kind of explosion has its own colour, so a player sees what it will leave.
    void explosionKindsAreDistinct()
    {
        std::vector<Rgb> kinds;
        for (int kind = 0; kind < 4; ++kind) {
            Rgb sum;
            for (int stage = 0; stage < 3; ++stage) { // the last stage fades out
                const Rgb c = meanColour(explosionElement(4 * kind + stage));
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
            }
            kinds.push_back(sum);
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                QVERIFY2(kinds[a].distance(kinds[b]) > 60,
                         QByteArray("kinds ") + QByteArray::number(a) + " and " + QByteArray::number(b));
    }
};

QTEST_MAIN(ThemeFileTest)
#include "theme_file_test.moc"
