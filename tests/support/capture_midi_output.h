#pragma once

// A MIDI output that plays nothing and keeps every short message sent to it, for checking the notes of a game.

#include <cstdint>
#include <vector>

#include "game/midi_output.h"

namespace zovuz::testing {

struct MidiMessage {
    int status;
    int data1;
    int data2;
    friend bool operator==(const MidiMessage&, const MidiMessage&) = default;
};

class CaptureMidiOutput final : public MidiOutput {
public:
    bool open() override
    {
        ++m_opens;
        return true;
    }
    void close() override { ++m_closes; }
    void send(std::uint32_t message) override
    {
        m_messages.push_back({static_cast<int>(message & 0xFF), static_cast<int>((message >> 8) & 0xFF),
                              static_cast<int>((message >> 16) & 0xFF)});
    }

    const std::vector<MidiMessage>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); }
    int opens() const { return m_opens; }
    int closes() const { return m_closes; }

private:
    std::vector<MidiMessage> m_messages;
    int m_opens = 0;
    int m_closes = 0;
};

} // namespace zovuz::testing
