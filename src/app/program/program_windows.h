#pragma once
// The windows of one program, wired together: the game window, the start window and, in the editions that have
// them, the collection editor and the cave editor. runProgram() builds them over the real dialogs, sound and
// random source and verification of caves; the tests build them over their scripted ones.

#include <QString>
#include <QStringList>

#include <memory>

#include "game/hra.h"
#include "start/frm_start.h"

namespace zovuz {

class CaveVerifier;
class Dialogs;
class MIDISynth;
class KeyBindings;
class RandomSource;
class RecordStore;
class frmMain;
class frmSada;
struct Edition;

struct ProgramServices {
    Dialogs& dialogs;
    MIDISynth& midi;
    RandomSource& random;
    const Edition& edition;
    QString folder; // the folder the program works in
    // The player's additions, in the edition that has them (see HraServices).
    const KeyBindings* keyBindings = nullptr;
    RecordStore* records = nullptr;
    QString settingsFile = {};
    // The editors' verification of caves, in the edition that has it (null: not offered).
    CaveVerifier* verifier = nullptr;
};

class ProgramWindows {
public:
    explicit ProgramWindows(const ProgramServices& services);
    ~ProgramWindows();

    // Shows the first window. Without arguments that is the start window. With a file, the first argument, it is
    // what opening that file from the start window leads to: a recording (*.tpr, in the edition that records)
    // plays in the game window; any other file opens as a collection, or as a game file in the editions that
    // read game files (frmStart::openFile). A file that cannot be opened shows the message the window would
    // show for it, and then the start window.
    void open(const QStringList& arguments);

    Hra& hra() { return m_hra; }
    frmStart& start() { return m_start; }

private:
    const Edition& m_edition;
    Hra m_hra;
    frmStart m_start;
    std::unique_ptr<frmSada> m_sada;
    std::unique_ptr<frmMain> m_caveEditor;
};

} // namespace zovuz
