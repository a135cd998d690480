/*
 * Turns the engine's current state into text without changing it. DumpCharacter maps one cell to a
 * single character. DumpState writes labelled summary lines and, when asked, draws the object grid
 * cell by cell through DumpCharacter, followed by the fall grid.
 */
#include "rules/dump.h"

#include <cstdio>

#include "cave/tiles.h"
#include "rules/engine.h"

namespace zovuz {

char DumpCharacter(const Engine& engine, int x, int y)
{
    const PlayField& f = engine.field();
    const int object = f.obj(x, y);
    const int dir = f.dir(x, y);
    switch (object) {
    case Obj::Vacated: return '-';
    case Obj::Dog:
        // A dog cell shows the number of the first live dog whose record sits on it, so live dog 2
        // at this cell gives '2'. Dogs are numbered from 1.
        for (int n = 1; n <= f.DogCount; ++n) {
            const DogRecord& dog = f.Dogs[static_cast<std::size_t>(n)];
            if (dog.Alive && dog.X == x && dog.Y == y)
                return static_cast<char>('0' + n);
        }
        // A dog object that no live dog record points at is drawn as the plain dog tile.
        return Tile::OldDog;
    // A wall whose FallGrid is Rounded is an ordinary wall; any other wall is drawn as a magic
    // wall.
    case Obj::Wall: return f.fall(x, y) == Fall::Rounded ? Tile::Wall : Tile::MagicWall;
    // The explosion stage in DirGrid picks the letter, so stage 5 gives 'f'. Stages above 15 show
    // '?'.
    case Obj::Explosion: return dir <= 15 ? static_cast<char>('a' + dir) : '?';
    default: {
        // Creatures by their heading, the rest by their tile letter.
        const bool heads = object == Obj::Firefly || object == Obj::Butterfly;
        const Heading heading = static_cast<Heading>(dir);
        // A creature with no heading, or an object letterOf has no letter for, gives 0 and is
        // printed as '?'.
        const char letter = heads ? (heading == Heading::None ? 0 : letterOf(object, heading)) : letterOf(object);
        return letter != 0 ? letter : '?';
    }
    }
}

std::string DumpState(const Engine& engine, bool withGrids)
{
    const PlayField& f = engine.field();
    std::string out;
    char buffer[64];
    auto line = [&out](const std::string& text) {
        out += text;
        out += '\n';
    };
    line("ticks: " + std::to_string(engine.ticks()));
    line(std::string("won: ") + (engine.won() ? "yes" : "no"));
    // Elapsed time is printed with one decimal, so 12.34 shows as "12.3".
    std::snprintf(buffer, sizeof buffer, "%.1f", f.ElapsedTime);
    line(std::string("time: ") + buffer);
    line("diamonds: " + std::to_string(f.DiamondsCollected) + " of " + std::to_string(f.DiamondsNeeded));
    line("value: " + std::to_string(f.DiamondValue));
    line("points: " + std::to_string(f.Body));
    line(std::string("exit: ") + (f.ExitOpen ? "open" : "closed"));
    line("amoeba: " + std::to_string(f.AmoebaState));
    line("magic: " + std::to_string(f.MagicWallState));
    line("active: " + std::to_string(f.ActiveDog));
    line(std::string("multidog: ") + (f.MultiDog ? "yes" : "no"));
    std::string dogs = "dogs:";
    for (int n = 1; n <= f.DogCount; ++n)
        dogs += " " + std::to_string(n) + (f.Dogs[static_cast<std::size_t>(n)].Alive ? "+" : "-");
    line(dogs);
    // Without grids the text ends after the "dogs:" line.
    if (!withGrids)
        return out;
    line("grid:");
    for (int y = 0; y < f.Height; ++y) {
        std::string row;
        for (int x = 0; x < f.Width; ++x)
            row += DumpCharacter(engine, x, y);
        line(row);
    }
    line("fall:");
    for (int y = 0; y < f.Height; ++y) {
        std::string row;
        for (int x = 0; x < f.Width; ++x)
            row += static_cast<char>('0' + f.fall(x, y) % 10);
        line(row);
    }
    return out;
}

} // namespace zovuz
