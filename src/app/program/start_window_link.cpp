#include "app/program/start_window_link.h"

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
    // "Editovat sadu" of the Editor pop-up: the selected collection file in the editor.
    start.setCollectionOpener([&sada](const QString& path) {
        if (!sada.openFile(path))
            return false;
        sada.show();
        sada.raise();
        sada.activateWindow();
        return true;
    });
    QObject::connect(&sada, &frmSada::closed, &start, [&start] {
        start.load();
        start.show();
    });
}

} // namespace zovuz
