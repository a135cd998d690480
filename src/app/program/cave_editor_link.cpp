/*
 * Wires the two editors both ways: the collection editor's edit callback loads the cave line into
 * frmMain and raises it, and frmMain's editorClosed raises the collection editor again.
 */
#include "app/program/cave_editor_link.h"

#include "cave_editor/frm_main.h"
#include "collection_editor/frm_sada.h"

namespace zovuz {

namespace {

void bringForward(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

void connectCaveEditor(frmSada& sada, frmMain& editor)
{
    sada.setCaveEditor([&editor](const std::string& caveLine) {
        editor.OpenCave(caveLine);
        bringForward(editor);
    });
    QObject::connect(&editor, &frmMain::editorClosed, &sada, [&sada] { bringForward(sada); });
}

} // namespace zovuz
