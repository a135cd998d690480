// The verification of caves as the program wires it (ProgramWindows, which main() runs): the current edition's
// collection editor and cave editor offer it, a game found plays in the game window and hands back to the cave
// editor, not to the start window; the older editions offer nothing, whatever verifier they are given.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program/program_windows.h"
#include "capture_midi_output.h"
#include "cave_editor/frm_main.h"
#include "collection_editor/frm_sada.h"
#include "editions/edition.h"
#include "game/midi_synth.h"
#include "recorded_game.h"
#include "rules/random_source.h"
#include "scripted_dialogs.h"
#include "scripted_verifier.h"
#include "test_cave.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

struct ProgramRig {
    explicit ProgramRig(const Edition& edition)
    {
        QDir(folder.path()).mkdir(QString::fromUtf8(edition.folderName.data(), edition.folderName.size()));
        windows = std::make_unique<ProgramWindows>(ProgramServices{.dialogs = dialogs,
                                                                   .midi = midi,
                                                                   .random = random,
                                                                   .edition = edition,
                                                                   .folder = folder.path(),
                                                                   .verifier = &verifier});
        windows->open({});
    }

    template <class Window>
    Window* window(const char* name) const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String(name))
                return qobject_cast<Window*>(widget);
        return nullptr;
    }

    // The collection editor with a new collection, and its cave in the cave editor, as "Editor" and F4 lead.
    frmMain* openCaveEditor() const
    {
        frmSada* sada = window<frmSada>("frmSada");
        windows->start().hide();
        sada->show();
        sada->Nova();
        sada->editCave();
        return window<frmMain>("frmMain");
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    CaptureMidiOutput output;
    MIDISynth midi{output};
    SeededRandom random{20261213};
    ScriptedVerifier verifier;
    std::unique_ptr<ProgramWindows> windows;
};

} // namespace

class VerificationWiringTest : public QObject {
    Q_OBJECT

private slots:
    void aFoundGamePlaysAndHandsBackToTheCaveEditor()
    {
        ProgramRig rig(Edition::current());
        QVERIFY(rig.window<frmSada>("frmSada")->action(SadaCommand::OveritVsechny) != nullptr);
        frmMain* editor = rig.openCaveEditor();
        QVERIFY(editor != nullptr && editor->isVisible());

        test::CaveSettings open;
        open.diamondsNeeded = 0;
        const std::string line = test::caveLine({"1.T"}, open);
        editor->OpenCave(line);
        rig.verifier.answers.push_back(winning(recordedWin(line), 2, 10, 1));
        rig.dialogs.answerChoice(0);
        editor->findChild<QAction*>(QStringLiteral("mnuVerify"))->trigger();

        Hra& hra = rig.windows->hra();
        QTRY_VERIFY(hra.isVisible());
        QCOMPARE(hra.playMode(), PlayMode::Replay);
        QVERIFY(!editor->isVisible());
        hra.endGame();
        QVERIFY(editor->isVisible());
        QVERIFY(!rig.windows->start().isVisible());
        QVERIFY(!rig.window<frmSada>("frmSada")->isVisible());
    }

    void olderEditionsOfferNoVerification()
    {
        ProgramRig rig(Edition::get(EditionId::V0999));
        QVERIFY(rig.window<frmSada>("frmSada")->action(SadaCommand::OveritVsechny) == nullptr);
        frmMain* editor = rig.openCaveEditor();
        QVERIFY(editor != nullptr);
        QVERIFY(editor->findChild<QAction*>(QStringLiteral("mnuVerify")) == nullptr);
    }
};

QTEST_MAIN(VerificationWiringTest)
#include "verification_wiring_test.moc"
