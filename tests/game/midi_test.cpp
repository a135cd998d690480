// MIDISynth's messages, and FluidSynth really sounding a drum of the game's General MIDI font.

#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "capture_midi_output.h"
#include "game/fluid_midi_output.h"
#include "game/midi_synth.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

int peak(const std::vector<std::int16_t>& sound)
{
    int loudest = 0;
    for (std::int16_t sample : sound)
        loudest = std::max(loudest, std::abs(int(sample)));
    return loudest;
}

constexpr int Frames100ms = 4410;
// FluidSynth dithers its 16-bit output: silence is a sample or two of noise.
constexpr int Quiet = 16;

} // namespace

class MidiTest : public QObject {
    Q_OBJECT

private slots:
    void shortMessagesOnTheOutput()
    {
        CaptureMidiOutput output;
        MIDISynth synth(output);
        synth.NoteOn(65, 9, 127);
        synth.NoteOff(65, 9);
        // The note is masked to 7 bits, as the output expects.
        synth.NoteOn(200, 9, 95);
        synth.AllSoundOff(9);
        QCOMPARE(output.messages(), (std::vector<MidiMessage>{
                                        {0x99, 65, 127}, {0x89, 65, 0}, {0x99, 72, 95}, {0xB9, 120, 0}}));
        QCOMPARE(MIDISynth::shortMessage(0x99, 40, 31), 0x1F2899u);
    }

    void theOutputOpensOnceAndStaysOpen()
    {
        CaptureMidiOutput output;
        MIDISynth synth(output);
        QVERIFY(synth.OpenMidi());
        QVERIFY(synth.OpenMidi());
        QCOMPARE(output.opens(), 1);
        synth.CloseMidi();
        synth.CloseMidi();
        QCOMPARE(output.closes(), 1);
        QVERIFY(synth.OpenMidi());
        QCOMPARE(output.opens(), 2);
    }

    void fluidSynthSoundsAPercussionNote()
    {
        if (!std::filesystem::exists(GeneralMidiSoundFont))
            QSKIP("the General MIDI sound font is not installed");
        FluidMidiOutput output(FluidMidiOutput::Mode::Offline);
        MIDISynth synth(output);
        QVERIFY(synth.OpenMidi());
        QVERIFY(output.soundFontLoaded());
        QVERIFY(peak(output.render(Frames100ms)) <= Quiet);

        synth.NoteOn(65, PercussionChannel, 127); // the explosion's high timbale
        synth.NoteOff(65, PercussionChannel);
        const int loud = peak(output.render(Frames100ms));
        QVERIFY2(loud > 1000, qPrintable(QStringLiteral("peak %1").arg(loud)));

        // "All sound off" cuts a ringing drum at once (percussion ignores note-off).
        synth.NoteOn(63, PercussionChannel, 127);
        output.render(64);
        synth.AllSoundOff(PercussionChannel);
        output.render(512);
        QVERIFY(peak(output.render(Frames100ms)) <= Quiet);
    }

    void aMissingSoundFontPlaysSilentlyWithoutFailing()
    {
        FluidMidiOutput output(FluidMidiOutput::Mode::Offline, "/nonexistent/font.sf2");
        MIDISynth synth(output);
        QVERIFY(!synth.OpenMidi());
        synth.NoteOn(65, PercussionChannel, 127);
        QVERIFY(peak(output.render(Frames100ms)) <= Quiet);
    }
};

QTEST_MAIN(MidiTest)
#include "midi_test.moc"
