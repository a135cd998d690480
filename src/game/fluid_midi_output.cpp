/*
 * Plays MIDI short messages through FluidSynth running inside the process. open makes the settings
 * and the synth once and loads the sound font; in Speakers mode it also starts an audio driver,
 * trying PulseAudio, PipeWire and ALSA in turn. close drops only the driver, so a later open
 * reuses the synth and font already loaded. send decodes note-on, note-off and controller messages
 * onto the synth. In Offline mode no driver starts, and render pulls samples straight from the
 * synth.
 */
#include "game/fluid_midi_output.h"

#include <fluidsynth.h>

#ifdef ZOVUZ_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <filesystem>

#ifdef ZOVUZ_HAVE_ALSA
extern "C" {
// Installed as ALSA's error handler; it ignores every report.
static void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}
}
#endif

namespace zovuz {

namespace {

constexpr int SampleRate = 44100;

// A desktop without sound is normal for this game: no message about it on standard error, ever.
void quietLogs()
{
    // A function-local static, so the lambda runs once however many outputs are opened.
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
#ifdef ZOVUZ_HAVE_ALSA
        snd_lib_error_set_handler(silentAlsaError);
#endif
        return true;
    }();
    (void)done;
}

} // namespace

FluidMidiOutput::FluidMidiOutput(Mode mode, std::string soundFont) : m_mode(mode), m_soundFont(std::move(soundFont))
{
}

FluidMidiOutput::~FluidMidiOutput()
{
    close();
    if (m_synth != nullptr)
        delete_fluid_synth(m_synth);
    if (m_settings != nullptr)
        delete_fluid_settings(m_settings);
}

bool FluidMidiOutput::prepareSynth()
{
    // Later calls answer from the first attempt: a synth made then counts as success even if the
    // font failed, which open checks separately.
    if (m_synthTried)
        return m_synth != nullptr;
    m_synthTried = true;
    quietLogs();
    m_settings = new_fluid_settings();
    if (m_settings == nullptr)
        return false;
    fluid_settings_setnum(m_settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(m_settings, "synth.gain", 0.6);
    // Dry drums: a reverb tail would go on sounding after the tick has silenced the notes.
    fluid_settings_setint(m_settings, "synth.reverb.active", 0);
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    // Short periods: a drum sounds within a few milliseconds of its tick.
    fluid_settings_setint(m_settings, "audio.period-size", 256);
    fluid_settings_setint(m_settings, "audio.periods", 4);
    m_synth = new_fluid_synth(m_settings);
    if (m_synth == nullptr)
        return false;
    std::error_code error;
    // The file is checked first, with an error_code so the check cannot throw. Without the font,
    // open fails while the synth itself stays.
    m_fontLoaded = std::filesystem::is_regular_file(m_soundFont, error)
                   && fluid_synth_sfload(m_synth, m_soundFont.c_str(), 1) != FLUID_FAILED;
    return true;
}

bool FluidMidiOutput::startAudio()
{
    if (m_driver != nullptr)
        return true;
    // One attempt per program: a desktop without audio stays silent instead of retrying twelve times a second.
    if (m_audioFailed)
        return false;
    for (const char* driver : {"pulseaudio", "pipewire", "alsa"}) {
        // A driver name this FluidSynth build rejects is skipped.
        if (fluid_settings_setstr(m_settings, "audio.driver", driver) != FLUID_OK)
            continue;
        m_driver = new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver != nullptr)
            return true;
    }
    m_audioFailed = true;
    return false;
}

bool FluidMidiOutput::open()
{
    if (!prepareSynth() || !m_fontLoaded)
        return false;
    // Offline mode needs no driver, only the synth and the font.
    return m_mode == Mode::Offline || startAudio();
}

void FluidMidiOutput::close()
{
    if (m_driver != nullptr) {
        delete_fluid_audio_driver(m_driver);
        m_driver = nullptr;
    }
}

void FluidMidiOutput::send(std::uint32_t shortMessage)
{
    if (m_synth == nullptr)
        return;
    // For 0x00643C99 the status is 0x90, the channel 9, data1 0x3C = 60 and data2 0x64 = 100.
    const int status = static_cast<int>(shortMessage & 0xF0);
    const int channel = static_cast<int>(shortMessage & 0x0F);
    const int data1 = static_cast<int>((shortMessage >> 8) & 0x7F);
    const int data2 = static_cast<int>((shortMessage >> 16) & 0x7F);
    switch (status) {
    case 0x90:
        // A note-on with velocity 0 is taken as a note-off, as MIDI allows.
        if (data2 == 0)
            fluid_synth_noteoff(m_synth, channel, data1);
        else
            fluid_synth_noteon(m_synth, channel, data1, data2);
        break;
    case 0x80: fluid_synth_noteoff(m_synth, channel, data1); break;
    case 0xB0: fluid_synth_cc(m_synth, channel, data1, data2); break;
    // Every other status is ignored.
    default: break;
    }
}

std::vector<std::int16_t> FluidMidiOutput::render(int frames)
{
    // Two samples per frame; the buffer stays silent unless an offline synth exists.
    std::vector<std::int16_t> sound(static_cast<std::size_t>(frames) * 2, 0);
    if (m_synth != nullptr && m_mode == Mode::Offline && frames > 0)
        fluid_synth_write_s16(m_synth, frames, sound.data(), 0, 2, sound.data(), 1, 2);
    return sound;
}

} // namespace zovuz
