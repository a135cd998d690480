#pragma once

// What the window tests share: caves drawn as text, collection files in a temporary folder, and a game window
// wired to a scripted dialog seam and a capturing MIDI output.

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "capture_midi_output.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "rules/random_source.h"
#include "scripted_dialogs.h"
#include "test_cave.h"

namespace zovuz::testing {

using test::CaveDrawing;
using test::caveLine;

// Ten cells between steel walls: dog 1, earth and two diamonds on the way to the exit, which the two diamonds
// open; tile set 3.
CaveDrawing corridor();

// Writes a collection of these caves (cave 1 marked as a starting cave) and returns its path.
QString writeCollectionFile(const QString& folder, const std::vector<CaveDrawing>& caves,
                            const char* name = "Sada na zkoušku", const char* congratulation = "Gratuluji!");

struct HraRig {
    explicit HraRig(int cellSize = 32, const Edition& edition = Edition::current());

    ScriptedDialogs dialogs;
    CaptureMidiOutput output;
    MIDISynth midi{output};
    SeededRandom random{20260501};
    QTemporaryDir folder;
    std::unique_ptr<Hra> hra;

    QString text(const char* objectName) const;
    QLabel* label(const char* objectName) const;
    QWidget* widget(const char* objectName) const;
    QPushButton* button(const char* objectName) const;
    QString message() const { return text("Message1"); }
    QColor messageColour() const;

    void start() const;
    void tick(int count = 1) const;
    // The dog's cell of the running cave.
    QPoint dog(int number = 1) const;
};

} // namespace zovuz::testing
