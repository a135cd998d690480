// zovuz-contact-sheet: draws every picture of the theme with its id into one
// PNG page, each at a large size and at the cave editor's 26 pixels, followed
// by a small cave of every tile set and a busy cave with creatures, so that
// the pictures can be judged together the way the game shows them.
//
//   zovuz-contact-sheet --svg assets/theme/zovuz.svg --out docs/pictures.png
//   zovuz-contact-sheet --svg assets/theme/zovuz.svg --check
//
// --check prints every id that is missing from the file or whose box is not
// the expected 100 x 100 (100 x 50 for the magic-wall overlay) and fails.

#include "game/theme_names.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace zovuz;

namespace {

constexpr int SmallCell = 26;
constexpr int Columns = 9;
constexpr int Margin = 16;
const QColor PageColour(48, 48, 54);
const QColor TextColour(220, 220, 226);

bool isOverlay(const std::string &id) { return id.rfind("magic_overlay_", 0) == 0; }

QSizeF expectedBox(const std::string &id) { return isOverlay(id) ? QSizeF(100, 50) : QSizeF(100, 100); }

int check(QSvgRenderer &renderer)
{
    int faults = 0;
    for (const auto &id : allThemeElements()) {
        const QString qid = QString::fromStdString(id);
        if (!renderer.elementExists(qid)) {
            std::printf("missing: %s\n", id.c_str());
            ++faults;
            continue;
        }
        const QRectF box = renderer.boundsOnElement(qid);
        if (box.size() != expectedBox(id)) {
            std::printf("bounds of %s: %gx%g\n", id.c_str(), box.width(), box.height());
            ++faults;
        }
    }
    std::printf("%zu pictures, %d faults\n", allThemeElements().size(), faults);
    return faults == 0 ? 0 : 1;
}

// Draws one element into a rectangle whose width is `width` pixels.
void drawElement(QPainter &p, QSvgRenderer &r, const std::string &id, QPointF at, int width)
{
    const QSizeF box = expectedBox(id);
    r.render(&p, QString::fromStdString(id), QRectF(at, box * (width / box.width())));
}

// A little cave drawn from sprite slots, one row of text per row of cells.
// Letters: slot codes 0..9 and a..g for 10..16.
void drawCave(QPainter &p, QSvgRenderer &r, QPointF at, int cell, int tileSet, const std::vector<std::string> &rows,
              int frame)
{
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const char c = rows[y][x];
            const int slot = c >= 'a' ? 10 + c - 'a' : c - '0';
            std::string id = spriteElement(slot, frame, tileSet);
            if (slot == 9)
                id = exitElement(tileSet);
            drawElement(p, r, id, at + QPointF(x * cell, y * cell), cell);
        }
}

const std::vector<std::string> TileSetCave{
    "88888888",
    "81112218",
    "81302119",
    "84112318",
    "88888888",
};

const std::vector<std::string> BusyCave{
    "888888888888",
    "811116011f18",
    "81a32107e018",
    "8aa15550b118",
    "8e1d114123c9",
    "888888888888",
};

// The page: the pictures whose id contains `match` (all when it is empty),
// then the sample caves unless a match was asked for.
QImage sheet(QSvgRenderer &r, int size, const QString &match)
{
    std::vector<std::string> ids;
    for (const auto &id : allThemeElements())
        if (QString::fromStdString(id).contains(match))
            ids.push_back(id);
    const bool scenes = match.isEmpty();
    QFont caption("DejaVu Sans");
    caption.setPixelSize(12);
    const int tileW = size + SmallCell + 30;
    const int tileH = size + 28;
    const int columns = std::max(1, std::min(Columns, int(ids.size())));
    const int rows = (int(ids.size()) + columns - 1) / columns;
    const int scenesTop = Margin + rows * tileH + 30;
    const int setW = 8 * SmallCell + 14, setH = 5 * SmallCell + 22;
    const int busyCell = 50;
    const int height = scenes ? scenesTop + 2 * setH + 30 + 6 * busyCell + Margin + 20 : scenesTop;
    const int width = std::max(Margin * 2 + columns * tileW, scenes ? Margin * 2 + 7 * setW : 0);

    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(PageColour);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(caption);
    p.setPen(TextColour);

    for (int n = 0; n < int(ids.size()); ++n) {
        const QPointF at(Margin + (n % columns) * tileW, Margin + (n / columns) * tileH);
        drawElement(p, r, ids[n], at, size);
        drawElement(p, r, ids[n], at + QPointF(size + 6, 0), SmallCell);
        p.drawText(QRectF(at.x(), at.y() + size + 2, tileW - 4, 20), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(ids[n]));
    }

    if (!scenes) {
        p.end();
        return img;
    }
    p.drawText(QPointF(Margin, scenesTop - 10), QStringLiteral("tile sets 0-13 at 26 px"));
    for (int set = 0; set < TileSetCount; ++set) {
        const QPointF at(Margin + (set % 7) * setW, scenesTop + (set / 7) * setH);
        drawCave(p, r, at, SmallCell, set, TileSetCave, set);
        p.drawText(QPointF(at.x(), at.y() + 5 * SmallCell + 14), QString::number(set));
    }
    const int busyTop = scenesTop + 2 * setH + 30;
    p.drawText(QPointF(Margin, busyTop - 10), QStringLiteral("a cave at 50 px"));
    drawCave(p, r, QPointF(Margin, busyTop), busyCell, 0, BusyCave, 1);
    drawCave(p, r, QPointF(Margin + 12 * busyCell + 20, busyTop), busyCell, 7, BusyCave, 3);
    p.end();
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString svg, out, match;
    int size = 100;
    bool checkOnly = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--svg" && i + 1 < args.size())
            svg = args[++i];
        else if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--size" && i + 1 < args.size())
            size = std::max(26, args[++i].toInt());
        else if (args[i] == "--match" && i + 1 < args.size())
            match = args[++i];
        else if (args[i] == "--check")
            checkOnly = true;
        else {
            std::fprintf(stderr, "usage: zovuz-contact-sheet --svg FILE (--out FILE.png [--size N] [--match TEXT] | --check)\n");
            return 2;
        }
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the theme %s\n", qPrintable(svg));
        return 1;
    }
    if (checkOnly)
        return check(renderer);
    if (out.isEmpty()) {
        std::fprintf(stderr, "no --out file given\n");
        return 2;
    }
    if (!sheet(renderer, size, match).save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
