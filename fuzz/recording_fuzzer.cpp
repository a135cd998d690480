// Any bytes replay as a recording: the reader and the engine never read past a
// line, never crash, and the replay ends by itself.
#include "rules/engine.h"
#include "rules/replay_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zovuz;
    ReplayReader reader(std::string(reinterpret_cast<const char*>(data), size));
    NullGameView view;
    NoKeys keys;
    SeededRandom generator(0);
    Engine engine(view, keys, generator, Edition::current());
    engine.Replay(reader.caveLine(), reader);
    engine.Start();
    // Each tick takes one line, so a replay can run no more ticks than the input has bytes.
    for (std::size_t ticks = 0; engine.running(); ++ticks)
        if (ticks > size + 1)
            std::abort();
        else
            engine.Tick();
    return 0;
}
