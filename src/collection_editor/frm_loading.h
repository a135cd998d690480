#pragma once
// frmLoading: the small "Nahrávám..." window shown while the collection editor
// reads or writes a collection or opens a cave in the cave editor. It has no
// behaviour of its own; appear() paints it at once, because the work that
// follows keeps the event loop busy until it is done.

#include <QFrame>

namespace zovuz {

class frmLoading final : public QFrame {
    Q_OBJECT

public:
    explicit frmLoading(QWidget* parent = nullptr);

    // Shows the window centred on the screen and paints it before returning.
    void appear();
    void disappear();
};

} // namespace zovuz
