#pragma once

// What the editor window tests share: an editor wired to a real game window, scripted dialogs, a scripted
// verification of caves and a hand-back that keeps every line it is given, with helpers that press, drag and release real mouse events on the canvas.

#include <QPoint>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "capture_midi_output.h"
#include "cave_editor/frm_main.h"
#include "editor_common/cave_hand_back.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "rules/random_source.h"
#include "scripted_dialogs.h"
#include "scripted_verifier.h"

class QAction;
class QMenu;

namespace zovuz::testing {

class KeptHandBack final : public CaveHandBack {
public:
    void SetKKKtoK(const std::string& KKK) override { lines.push_back(KKK); }
    std::vector<std::string> lines;
};

struct EditorRig {
    explicit EditorRig(const Edition& edition = Edition::current());
    ~EditorRig();

    ScriptedDialogs dialogs;
    CaptureMidiOutput output;
    MIDISynth midi{output};
    SeededRandom random{20260512};
    QTemporaryDir folder;
    KeptHandBack handBack;
    ScriptedVerifier verifier;
    std::unique_ptr<Hra> hra;
    std::unique_ptr<frmMain> editor;

    // Opens the line and shows the editor, active, as the collection editor does.
    void open(const std::string& line) const;

    // Mouse events on the canvas, at canvas pixels, with the buttons held after the event.
    void press(QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held) const;
    void move(QPoint pixel, Qt::MouseButtons held) const;
    void release(QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held) const;
    // A press on a palette entry (or any widget) with one button.
    static void pressOn(QWidget* widget, Qt::MouseButton button);

    // The row y of the edited cave as text.
    std::string row(int y) const;
    // An action of the editor by its object name.
    QAction* action(const char* name) const;
};

// The middle of cell (x, y) in canvas pixels.
QPoint cellCentre(int x, int y);

// Opens `menu` as the user does (so that it prepares itself), hands it to `inspect`, and closes it.
template <class Inspect>
void withMenuOpen(QMenu* menu, Inspect&& inspect);

// Clicks the item of an open pop-up menu.
void clickItem(QMenu* menu, QAction* item);

} // namespace zovuz::testing

#include <QMenu>

template <class Inspect>
void zovuz::testing::withMenuOpen(QMenu* menu, Inspect&& inspect)
{
    menu->popup(QPoint(0, 0));
    inspect();
    menu->hide();
}
