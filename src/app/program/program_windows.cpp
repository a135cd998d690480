#include "app/program/program_windows.h"

#include <QFileInfo>

#include "app/program/cave_editor_link.h"
#include "app/program/start_window_link.h"
#include "cave_editor/frm_main.h"
#include "collection_editor/frm_sada.h"
#include "editions/edition.h"

namespace zovuz {

ProgramWindows::ProgramWindows(const ProgramServices& services)
    : m_edition(services.edition),
      m_hra({.dialogs = services.dialogs,
             .midi = services.midi,
             .random = services.random,
             .edition = services.edition,
             .programFolder = services.folder,
             .keyBindings = services.keyBindings,
             .records = services.records,
             .settingsFile = services.settingsFile}),
      m_start({services.dialogs, services.midi, m_hra, services.edition, services.folder})
{
    // The editors, in the editions that have them. The collection editor's file dialogs start in the folder the
    // start window lists, so that a saved collection is found there; leaving it shows the start window reloaded.
    // Its caves are edited in the cave editor, which hands them back to it.
    if (m_edition.editorEntry != EditorEntry::None) {
        m_sada = std::make_unique<frmSada>(services.dialogs, m_start.defaultCollFolder(), m_edition, services.verifier);
        m_caveEditor = std::make_unique<frmMain>(
            CaveEditorServices{services.dialogs, m_hra, *m_sada, m_edition, {}, services.verifier});
        connectCaveEditor(*m_sada, *m_caveEditor);
        connectStartWindow(m_start, *m_sada);
    }
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::open(const QStringList& arguments)
{
    if (arguments.isEmpty()) {
        m_start.show();
        return;
    }
    const QString file = QFileInfo(arguments.first()).absoluteFilePath();
    if (m_edition.recordings && file.endsWith(QStringLiteral(".tpr"), Qt::CaseInsensitive))
        // A recording that cannot be played shows its message, and the game window hands back to the start
        // window (gameEnded).
        m_hra.startReplay(file);
    else
        m_start.openFile(file);
}

} // namespace zovuz
