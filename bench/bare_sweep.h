#pragma once

namespace zovuz::bench {

// The bare three-pass sweep the engine's tick is measured against (bare_sweep.cpp).
void fillBareSweep();
void bareSweepTick();

} // namespace zovuz::bench
