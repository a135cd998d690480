#pragma once

#include <cstdint>

namespace zovuz {

// Where MIDISynth sends its short messages: a synthesizer playing through the desktop's audio, or, in the tests,
// a back end that records them. A short message packs the status byte in bits 0 to 7 and the two data bytes in
// bits 8 to 15 and 16 to 23.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    // Opens the output; false when no sound can be played (the messages are then dropped).
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual void send(std::uint32_t shortMessage) = 0;
};

} // namespace zovuz
