/*
 * Draws for the rules: from the tick line while replaying, otherwise from the generator, recording
 * each result.
 */
#include "rules/nahoda.h"

#include <cmath>

#include "rules/random_source.h"
#include "rules/recording_format.h"
#include "rules/replay_line.h"

namespace zovuz {

bool RecordedRandom::ranOut() const
{
    return m_replayLine != nullptr && m_replayLine->ranOut();
}

int RecordedRandom::operator()(double outcomes)
{
    if (m_replayLine != nullptr)
        return m_replayLine->takeDraw(outcomes);
    const double n = outcomes < 1.0 ? 1.0 : outcomes;
    // For whole n this gives 1..n: n = 6, uniform 0.5 gives 1 + 3 = 4.
    const int r = 1 + static_cast<int>(std::floor(n * m_generator.uniform()));
    AppendDraw(*m_recordBuffer, r);
    return r;
}

} // namespace zovuz
