// A desktop without sound: a missing sound font, or no audio output that opens, leaves the game silent and says
// nothing on standard error, however often the game opens the output and plays its drums.

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "game/fluid_midi_output.h"
#include "game/midi_synth.h"

using namespace zovuz;

namespace {

// What the process writes to standard error (file descriptor 2, where FluidSynth, ALSA and the sound servers'
// libraries write) while `act` runs.
QByteArray standardErrorOf(const std::function<void()>& act)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "(no capture file)";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    act();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

// A game's worth of use: several games started, each with many ticks of drums.
bool playGames(MIDISynth& synth)
{
    bool sounded = false;
    for (int game = 0; game < 3; ++game) {
        sounded = synth.OpenMidi() || sounded;
        for (int tick = 0; tick < 100; ++tick) {
            synth.AllSoundOff(PercussionChannel);
            synth.NoteOn(65, PercussionChannel, 127);
        }
    }
    synth.CloseMidi();
    return sounded;
}

} // namespace

class SilentSoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No sound server and no ALSA device to be found: the machine of a player without sound.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
        qputenv("PIPEWIRE_REMOTE", "/nonexistent/pipewire");
        qputenv("ALSA_CONFIG_PATH", "/nonexistent/alsa.conf");
    }

    void aMissingSoundFontIsSilentAndQuiet()
    {
        FluidMidiOutput output(FluidMidiOutput::Mode::Speakers, "/nonexistent/TimGM6mb.sf2");
        MIDISynth synth(output);
        bool sounded = true;
        QCOMPARE(standardErrorOf([&] { sounded = playGames(synth); }), QByteArray());
        QVERIFY(!sounded);
        QVERIFY(!output.soundFontLoaded());
    }

    void noAudioOutputIsSilentAndQuiet()
    {
        if (!std::filesystem::exists(GeneralMidiSoundFont))
            QSKIP("the General MIDI sound font is not installed");
        FluidMidiOutput output(FluidMidiOutput::Mode::Speakers);
        MIDISynth synth(output);
        bool sounded = true;
        QCOMPARE(standardErrorOf([&] { sounded = playGames(synth); }), QByteArray());
        QVERIFY(!sounded);
        QVERIFY(output.soundFontLoaded());
    }
};

QTEST_MAIN(SilentSoundTest)
#include "silent_sound_test.moc"
