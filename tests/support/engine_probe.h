#pragma once

// The tests' one way past the engine's public surface: the play field to write, and the rule steps a test calls
// on their own.

#include "rules/engine.h"

namespace zovuz {

class EngineProbe {
public:
    explicit EngineProbe(Engine& engine) : m_engine(engine) {}

    PlayField& field() { return m_engine.m_field; }
    int Nahoda(double outcomes) { return m_engine.Nahoda(outcomes); }
    void PREKR(int x, int y) { m_engine.PREKR(x, y); }
    void Klavesy() { m_engine.Klavesy(); }
    void ZmenitPsa(int Kam) { m_engine.ZmenitPsa(Kam); }
    void Dopad(int ix, int iy) { m_engine.Dopad(ix, iy); }
    bool mainPassCell(int x, int y, bool amoebaNear) { return m_engine.mainPassCell(x, y, amoebaNear); }
    void finalPassCell(int x, int y) { m_engine.finalPassCell(x, y); }

private:
    Engine& m_engine;
};

} // namespace zovuz
