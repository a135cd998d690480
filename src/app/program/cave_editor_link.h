#pragma once
// How the collection editor and the cave editor meet. "Editovat" (F4 or a
// double click) opens the selected cave in frmMain and shows it; when frmMain
// is left with Ano or Ne, the collection editor shows again and rebuilds its
// list. The edited cave itself comes back through the hand-back frmMain was
// made with, which is the frmSada:
//
//     frmSada sada(dialogs, folder);
//     frmMain editor({dialogs, hra, sada});
//     connectCaveEditor(sada, editor);

namespace zovuz {

class frmMain;
class frmSada;

void connectCaveEditor(frmSada& sada, frmMain& editor);

} // namespace zovuz
