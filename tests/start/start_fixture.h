#pragma once

// What the start window tests share: collection files written line by line into a temporary program folder
// (so that a test can write any marks, points or damage it needs), and the start window wired to a real game
// window, a scripted dialog seam and a capturing MIDI output.

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "capture_midi_output.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "rules/random_source.h"
#include "scripted_dialogs.h"
#include "start/frm_po_st.h"
#include "start/frm_start.h"

namespace zovuz::testing {

// A cave of a collection: its name and rows (tile letters), with the other numbers of caves drawn as text
// (test_cave.h).
struct CaveSketch {
    const char* name; // UTF-8
    std::vector<std::string> rows = {"1T.."};
    int time = 20;
};

// A collection as its lines say it. `marks` are the cave numbers line 1 marks, in the order written.
struct CollectionSketch {
    const char* name = "Sada";
    const char* author = "Autor";
    const char* description = "Popis sady";
    std::string points = "0";
    std::vector<int> marks = {1};
    std::vector<CaveSketch> caves = {{"První komnata"}};
    const char* congratulation = "Gratuluji!";
    bool slime = true; // the cave lines begin with the slime character (false: edition 0.999's lines)
};

// The cave's line (code page 1250).
std::string caveLine(const CaveSketch& cave, bool withSlime = true);
// The decoded lines of a collection file.
std::vector<std::string> collectionLines(const CollectionSketch& collection);
// Writes decoded lines scrambled, each ended by CR LF, as a collection file stores them.
QString writeScrambledLines(const QString& path, const std::vector<std::string>& decodedLines);
QString writeCollection(const QString& folder, const QString& fileName, const CollectionSketch& collection);
// Writes bytes as they are.
QString writeRawFile(const QString& path, const QByteArray& bytes);

QString utf8(const char* text);
QString utf8(std::string_view text);

struct StartRig {
    explicit StartRig(const Edition& edition = Edition::current());

    const Edition& edition;
    QTemporaryDir programFolder;
    ScriptedDialogs dialogs;
    CaptureMidiOutput output;
    MIDISynth midi{output};
    SeededRandom random{20260501};
    std::unique_ptr<Hra> hra;
    std::unique_ptr<frmStart> start;

    // The default folder of collections ("komnaty", or the edition's own), created empty.
    QString komnaty() const;
    // The moment the start window names a new collection file after.
    QDateTime now = QDateTime(QDate(2001, 2, 17), QTime(15, 30));
    // Builds the windows and shows the start window; its load step lists the folder as it is now.
    void open();

    QStringList listed() const;
    QPushButton* button(const char* objectName) const;
    QLabel* label(const char* objectName) const;
    frmPoSt& poSt() const { return *start->poSt(); }
    QStringList offeredCaves() const;
    QList<int> offeredNumbers() const;
    // The text of one of the game window's labels.
    QString gameText(const char* objectName) const;

    // Start in the start window, then "OK" in the dialog on the entry at `index`.
    void startAt(int index = 0) const;
    // In the game window: Start, then the right arrow held until the dog is in the exit and the countdown ran.
    void winCave() const;
};

} // namespace zovuz::testing
