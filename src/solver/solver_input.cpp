/*
 * Packs a tick's keys into one byte and back, answers the engine's key queries from the input last
 * pressed, and draws random numbers from a state held in one 64-bit word.
 */
#include "solver/solver_input.h"

namespace zovuz::solver {

std::uint8_t TickInput::packed() const
{
    // The arrow takes bits 0–2, action bit 3 and the dog bits 4–7: Up (2) with action and dog 3
    // packs to 2|8|48 = 58.
    return static_cast<std::uint8_t>(static_cast<int>(arrow) | (action ? 8 : 0) | dog << 4);
}

TickInput TickInput::unpack(std::uint8_t byte)
{
    return {static_cast<Arrow>(byte & 7), (byte & 8) != 0, byte >> 4};
}

bool SolverKeys::query(int virtualKey)
{
    switch (virtualKey) {
    case VirtualKey::Left: return m_input.arrow == Arrow::Left;
    case VirtualKey::Up: return m_input.arrow == Arrow::Up;
    case VirtualKey::Right: return m_input.arrow == Arrow::Right;
    case VirtualKey::Down: return m_input.arrow == Arrow::Down;
    case VirtualKey::Shift: return m_input.action;
    default:
        // Dog 3 answers true only for Numpad1 + 2; dog 0 matches no key.
        return m_input.dog >= 1 && virtualKey == VirtualKey::Numpad1 + m_input.dog - 1;
    }
}

double SolverRandom::uniform()
{
    m_state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 53 bits scaled by 2^-53 give a value in [0, 1).
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b)
{
    SolverRandom r(a ^ (b * 0xd6e8feb86659fd93ULL));
    r.uniform();
    return r.state() ^ b;
}

} // namespace zovuz::solver
