#pragma once
// How the start window and the collection editor meet. The start window's
// "Editor" (which hides the start window first) shows the collection editor
// with a new collection, or its pop-up's "Editovat sadu" opens the selected
// collection file there; "Zavřít" in the collection editor, once nothing
// unsaved would be lost, runs the start window's load step - back to the
// default folder of collections, where a collection just saved is listed -
// and shows it.

namespace zovuz {

class frmSada;
class frmStart;

void connectStartWindow(frmStart& start, frmSada& sada);

} // namespace zovuz
