// Any bytes read as a game file of either old edition; every cave found stays in
// the grid and its messages on its cells.
#include "cave/game_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zovuz;
    const std::string_view contents(reinterpret_cast<const char*>(data), size);
    for (const EditionId id : {EditionId::V09, EditionId::V099}) {
        const Edition& edition = Edition::get(id);
        const GameFile game(contents, edition.caveStore);
        (void)game.name();
        for (int n : game.startCaves())
            (void)game.caveName(n);
        for (int n : game.caveNumbers()) {
            const auto cave = game.cave(n, edition);
            if (!cave)
                continue;
            if (cave->cave.Width > MaxLineWidth || cave->cave.Height > MaxLineHeight ||
                cave->messages.size() > std::size_t(MaxCellMessages))
                std::abort();
            for (const CellMessage& m : cave->messages)
                if (m.x < 0 || m.y < 0 || m.x >= cave->cave.Width || m.y >= cave->cave.Height)
                    std::abort();
        }
    }
    return 0;
}
