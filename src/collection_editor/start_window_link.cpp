/*
 * Ties the start window and the collection editor together: the start window's editor command
 * shows the editor with a new collection and brings it to the front, and closing the editor
 * reloads and shows the start window again.
 */
#include "collection_editor/start_window_link.h"

#include "collection_editor/frm_sada.h"
#include "start/frm_start.h"

namespace zovuz {

void connectStartWindow(frmStart& start, frmSada& sada)
{
    start.setEditorOpener([&sada] {
        sada.show();
        sada.Nova();
        sada.raise();
        sada.activateWindow();
    });
    QObject::connect(&sada, &frmSada::closed, &start, [&start] {
        start.load();
        start.show();
    });
}

} // namespace zovuz
