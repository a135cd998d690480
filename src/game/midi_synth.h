#pragma once

// The drums of the game: single percussion notes on MIDI channel 9. The output is opened once and kept open;
// instead of reopening the device on every tick, every tick silences what still sounds ("all sound off",
// controller 120), which cuts a ringing note off just as reopening would (percussion ignores note-off).

#include <cstdint>

#include "game/midi_output.h"

namespace zovuz {

inline constexpr int PercussionChannel = 9;

class MIDISynth {
public:
    explicit MIDISynth(MidiOutput& output) : m_output(output) {}
    MIDISynth(const MIDISynth&) = delete;
    MIDISynth& operator=(const MIDISynth&) = delete;

    // Opens the output unless it is open already; true when sound plays.
    bool OpenMidi();
    void CloseMidi();
    bool isOpen() const { return m_open; }

    void NoteOn(int note, int channel, int velocity);
    void NoteOff(int note, int channel);
    // Controller 120 on the channel: everything sounding there stops at once.
    void AllSoundOff(int channel);

    static std::uint32_t shortMessage(int status, int data1, int data2);

private:
    MidiOutput& m_output;
    bool m_open = false;
    bool m_playing = false;
};

} // namespace zovuz
