/*
 * Turns note requests into packed MIDI short messages and hands each one to the MidiOutput; the
 * output is opened at most once until CloseMidi.
 */
#include "game/midi_synth.h"

namespace zovuz {

bool MIDISynth::OpenMidi()
{
    // A failed open still counts as open, so later calls return false without trying the device
    // again until CloseMidi.
    if (!m_open) {
        m_playing = m_output.open();
        m_open = true;
    }
    return m_playing;
}

void MIDISynth::CloseMidi()
{
    if (m_open)
        m_output.close();
    m_open = false;
    m_playing = false;
}

void MIDISynth::NoteOn(int note, int channel, int velocity)
{
    m_output.send(shortMessage(0x90 + channel, note & 127, velocity));
}

void MIDISynth::NoteOff(int note, int channel)
{
    m_output.send(shortMessage(0x80 + channel, note & 127, 0));
}

void MIDISynth::AllSoundOff(int channel)
{
    m_output.send(shortMessage(0xB0 + channel, 120, 0));
}

std::uint32_t MIDISynth::shortMessage(int status, int data1, int data2)
{
    // Example: status 0x99, note 38 and velocity 100 pack to 0x642699.
    return static_cast<std::uint32_t>(status & 0xFF) | (static_cast<std::uint32_t>(data1 & 0xFF) << 8)
           | (static_cast<std::uint32_t>(data2 & 0xFF) << 16);
}

} // namespace zovuz
