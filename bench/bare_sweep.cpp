// The yardstick for the engine's tick: a bare tick that makes three passes over an 81 x 51 cave's four grids
// (object, fall, heading, done) in reading order, doing the least work a pass can do (test each cell, touch the
// four neighbours in the final pass), over cells drawn at random. A real tick does more in each pass; it keeps
// up with this sweep only by skipping the cells that cannot act. Built with -O2 whatever the build type.

#include "bare_sweep.h"

#include <array>
#include <cstdint>
#include <random>

namespace zovuz::bench {

namespace {

constexpr int W = 84, H = 54; // with the -2/-1 borders
std::array<int16_t, W * H> obj;
std::array<uint8_t, W * H> fall, dir;
std::array<int16_t, W * H> done;
volatile long sink = 0;

} // namespace

void fillBareSweep()
{
    std::mt19937 rng(1);
    for (int i = 0; i < W * H; ++i) {
        obj[i] = static_cast<int16_t>(rng() % 17);
        fall[i] = static_cast<uint8_t>(rng() % 4);
        dir[i] = static_cast<uint8_t>(rng() % 5);
        done[i] = 0;
    }
}

void bareSweepTick()
{
    long acc = 0;
    for (int y = 2; y < 53; ++y)
        for (int x = 2; x < 83; ++x) {
            int i = y * W + x;
            if (obj[i] == 16) {
                dir[i]++;
                done[i] = -1;
            }
        }
    for (int y = 2; y < 53; ++y)
        for (int x = 2; x < 83; ++x) {
            int i = y * W + x;
            if (done[i])
                continue;
            if (fall[i] == 3 || fall[i] == 2)
                acc += obj[i + W];
            else if (obj[i] == 6 || obj[i] == 7 || obj[i] == 15)
                acc += obj[i - 1];
            else if ((obj[i] == 0 || obj[i] == 1)
                     && (obj[i - 1] == 10 || obj[i + 1] == 10 || obj[i - W] == 10 || obj[i + W] == 10))
                acc++;
        }
    for (int y = 2; y < 53; ++y)
        for (int x = 2; x < 83; ++x) {
            int i = y * W + x;
            done[i] = 0;
            if (dir[i] > 4 && obj[i] != 16)
                dir[i] /= 10;
            bool near = obj[i - 1] == 4 || obj[i + 1] == 4 || obj[i - W] == 4 || obj[i + W] == 4 || obj[i - 1] == 10
                        || obj[i + 1] == 10 || obj[i - W] == 10 || obj[i + W] == 10;
            acc += near;
        }
    sink = sink + acc;
}

} // namespace zovuz::bench
