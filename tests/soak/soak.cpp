// The soak: random games on random caves, each played by zovuz-tool with random
// keys and recorded, then replayed from the recording. The replay must reach the
// state the game reached. Usage: soak ZOVUZ_TOOL GAMES SEED
//
// A game that was not won is replayed to the end of its recording, and the
// replay's last, unfinished tick runs its animation step before it ends: that
// step may still open the exit (and with it change the diamond value) or wear
// out the magic wall, so for such games those three lines may only move on.
#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "temp_folder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using namespace zovuz;
namespace fs = std::filesystem;

// Gives a value in the inclusive range from low to high; pick(gen, 19, 40), for example, yields
// one of 22 widths.
int pick(std::mt19937& gen, int low, int high)
{
    return low + int(gen() % unsigned(high - low + 1));
}

// A closed cave full of everything, with dogs and an exit.
CaveRecord randomCave(std::mt19937& gen)
{
    // Repeated letters are drawn more often: ';' is 7 of the 31 characters.
    static const std::string letters = ".;;;;;;;RRRDDXXWMKASEVLFOPQUYZB";
    CaveRecord cave = newCaveRecord();
    // The upper bound is drawn before `pick` runs, so about one cave in eight may be up to 80 wide
    // (and, below, up to 50 high).
    cave.Width = pick(gen, 19, gen() % 8 == 0 ? 80 : 40);
    cave.Height = pick(gen, 11, gen() % 8 == 0 ? 50 : 22);
    cave.TimeLimit = pick(gen, 10, 120);
    cave.DiamondsNeeded = pick(gen, 0, 12);
    cave.DiamondPoints = pick(gen, 0, 20);
    cave.DiamondPointsOpen = pick(gen, 0, 30);
    cave.MagicWallTime = pick(gen, 1, 30);
    cave.AmoebaTime = pick(gen, 0, 40);
    cave.TileSet = pick(gen, 0, 13);
    cave.SlimePermeability = pick(gen, 0, 8);
    for (int y = 0; y < cave.Height; ++y)
        for (int x = 0; x < cave.Width; ++x) {
            // The border is always 'W' and only the interior is random.
            const bool edge = x == 0 || y == 0 || x == cave.Width - 1 || y == cave.Height - 1;
            cave.setCell(x, y, edge ? 'W' : letters[gen() % letters.size()]);
        }
    // About one cave in three gets 2 to 9 dogs, the rest one. Dogs and then the exit are set after
    // the fill, so each overwrites whatever interior cell it lands on.
    const int dogs = gen() % 3 == 0 ? pick(gen, 2, 9) : 1;
    for (int n = 1; n <= dogs; ++n)
        cave.setCell(pick(gen, 1, cave.Width - 2), pick(gen, 1, cave.Height - 2), char('0' + n));
    cave.setCell(pick(gen, 1, cave.Width - 2), pick(gen, 1, cave.Height - 2), 'T');
    return cave;
}

std::string randomKeys(std::mt19937& gen)
{
    static const std::string keys = "....lurdlurdlurdlurdLURDtT123456789";
    // The script is 100 to 900 keys long and is filled with runs of 1 to 6 copies of one key; the
    // last run is cut at the end of the script.
    std::string script(std::size_t(pick(gen, 100, 900)), '.');
    for (std::size_t i = 0; i < script.size();) {
        const char key = keys[gen() % keys.size()];
        for (int run = pick(gen, 1, 6); run > 0 && i < script.size(); --run)
            script[i++] = key;
    }
    return script;
}

struct Run {
    // Stays -1 when popen fails.
    int status = -1;
    std::string out;
};

Run run(const std::string& command)
{
    Run result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    // Uses the exit code, or 128 plus the signal number when the tool was killed by a signal.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// The summary lines by name, and everything from "grid:" on.
std::map<std::string, std::string> parseDump(const std::string& dump)
{
    std::map<std::string, std::string> fields;
    // Without "grid:", `substr(0, npos)` takes the whole dump as summary and "grids" becomes
    // empty.
    const auto grids = dump.find("grid:\n");
    std::istringstream summary(dump.substr(0, grids));
    for (std::string line; std::getline(summary, line);)
        if (const auto colon = line.find(':'); colon != std::string::npos)
            fields[line.substr(0, colon)] = line.substr(colon + 1);
    fields["grids"] = grids == std::string::npos ? "" : dump.substr(grids);
    return fields;
}

bool sameState(const std::string& playDump, const std::string& replayDump, std::string& why)
{
    // `operator[]` inserts an empty value for a missing name, so a name missing from both dumps
    // compares equal.
    auto played = parseDump(playDump), replayed = parseDump(replayDump);
    for (const char* name : {"ticks", "won", "time", "diamonds", "points", "amoeba", "active", "multidog", "dogs", "grids"})
        if (played[name] != replayed[name]) {
            why = std::string(name) + " differs";
            return false;
        }
    const bool won = played["won"] == " yes";
    const bool exitOpenedAtTheEnd = played["exit"] == " closed" && replayed["exit"] == " open";
    const std::map<std::string, bool> mayMoveOn = {
        {"exit", exitOpenedAtTheEnd}, {"value", exitOpenedAtTheEnd}, {"magic", replayed["magic"] == " 2"}};
    for (const auto& [name, allowed] : mayMoveOn)
        if (played[name] != replayed[name] && (won || !allowed)) {
            why = name + " differs";
            return false;
        }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: soak ZOVUZ_TOOL GAMES SEED\n";
        return 2;
    }
    const std::string tool = argv[1];
    // `stoi` and `stoul` throw on text that is not a number.
    const int games = std::stoi(argv[2]);
    // Every cave, key script and tool seed comes from this generator, so the same SEED repeats the
    // whole soak.
    std::mt19937 gen(unsigned(std::stoul(argv[3])));
    const test::TempFolder folder;
    const fs::path& dir = folder.path();
    const auto started = std::chrono::steady_clock::now();

    int failures = 0, won = 0;
    for (int game = 1; game <= games; ++game) {
        Collection collection = newCollection();
        collection.caves[1] = CaveToLine(randomCave(gen));
        // The same two file names are overwritten for every game.
        const std::string tp = (dir / "soak.tp").string(), tpr = (dir / "soak.tpr").string();
        if (!writeCollection(tp, collection)) {
            std::cerr << "cannot write " << tp << '\n';
            return 2;
        }
        const std::string seed = std::to_string(gen());
        const Run play = run(tool + " play " + tp + " --cave 1 --keys " + randomKeys(gen) + " --seed " + seed +
                             " --record " + tpr + " --dump");
        const Run replay = run(tool + " replay " + tpr + " --dump");
        std::string why;
        // A play status above 1 is a tool error. Otherwise the replay must end with the same
        // status and a matching state.
        if (play.status > 1 || replay.status != play.status || !sameState(play.out, replay.out, why)) {
            ++failures;
            // The recording is copied next to the temporary folder, under the game's number, so
            // the next game does not overwrite it.
            const fs::path kept = dir.parent_path() / ("zovuz-soak-failure-" + std::to_string(game) + ".tpr");
            fs::copy_file(tpr, kept, fs::copy_options::overwrite_existing);
            std::cerr << "game " << game << ": play " << play.status << ", replay " << replay.status << ", " << why
                      << "; recording kept as " << kept << '\n';
        }
        // Status 0 from play means the game was won.
        won += play.status == 0;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << games << " games (" << won << " won) in " << seconds << " s\n"
              << games - failures << " passed, " << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
