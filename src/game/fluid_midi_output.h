#pragma once

// The game's drums played by FluidSynth inside the process, with the General MIDI sound font of the
// timgm6mb-soundfont package. The font is loaded once, when the output is first opened, so the first tick plays
// at once. The sound goes to the desktop's audio (PulseAudio or PipeWire through its PulseAudio service, then
// ALSA); when none opens, the game runs silently and says so nowhere.

#include <cstdint>
#include <string>
#include <vector>

#include "game/midi_output.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;

namespace zovuz {

inline constexpr const char* GeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class FluidMidiOutput final : public MidiOutput {
public:
    enum class Mode {
        Speakers, // plays through the desktop's audio
        Offline,  // plays nowhere; render() fetches the sound (tests)
    };
    explicit FluidMidiOutput(Mode mode = Mode::Speakers, std::string soundFont = GeneralMidiSoundFont);
    ~FluidMidiOutput() override;
    FluidMidiOutput(const FluidMidiOutput&) = delete;
    FluidMidiOutput& operator=(const FluidMidiOutput&) = delete;

    bool open() override;
    void close() override;
    void send(std::uint32_t shortMessage) override;

    // Offline mode: the next `frames` stereo frames at 44.1 kHz, interleaved left and right.
    std::vector<std::int16_t> render(int frames);
    bool soundFontLoaded() const { return m_fontLoaded; }

private:
    bool prepareSynth();
    bool startAudio();

    Mode m_mode;
    std::string m_soundFont;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_audio_driver_t* m_driver = nullptr;
    bool m_synthTried = false;
    bool m_fontLoaded = false;
    bool m_audioFailed = false;
};

} // namespace zovuz
