#include "rules/dump.h"

#include <cstdio>

#include "rules/engine.h"

namespace zovuz {

namespace {

char headingChar(const char* letters, int dir)
{
    return dir >= 1 && dir <= 4 ? letters[dir - 1] : '?';
}

} // namespace

char DumpCharacter(const Engine& engine, int x, int y)
{
    const PlayField& f = engine.field();
    const int dir = f.dir(x, y);
    switch (f.obj(x, y)) {
    case -1: return '-';
    case 0: return '.';
    case 1: return ';';
    case 2: return 'R';
    case 3: return 'D';
    case 4:
        for (int n = 1; n <= f.DogCount; ++n) {
            const DogRecord& dog = f.Dogs[static_cast<std::size_t>(n)];
            if (dog.Alive && dog.X == x && dog.Y == y)
                return static_cast<char>('0' + n);
        }
        return 'H';
    case 5: return f.fall(x, y) == 1 ? 'X' : 'M';
    case 6: return headingChar("FOPQ", dir);
    case 7: return headingChar("UYZB", dir);
    case 8: return 'W';
    case 9: return 'T';
    case 10: return 'A';
    case 11: return 'K';
    case 12: return 'E';
    case 13: return 'V';
    case 14: return 'S';
    case 15: return 'L';
    case 16: return dir <= 15 ? static_cast<char>('a' + dir) : '?';
    default: return '?';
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
