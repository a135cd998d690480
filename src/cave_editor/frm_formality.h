#pragma once

// The properties dialog frmFormality, "Vlastnosti komnaty": the cave's name, description, width, height and
// tile set. It shows what the model keeps for it (the cave's values after each OpenCave, or what was typed and
// left with Storno), and hands back what it holds: OK applies it to the cave (VlOK_Click), Storno, Esc and the
// dialog's own close control keep it for the next opening. The amoeba limit line follows the width and height
// boxes as they are typed.

#include <QDialog>

#include "cave_editor/cave_edit_model.h"

class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QScrollBar;

namespace zovuz {

class frmFormality final : public QDialog {
    Q_OBJECT

public:
    frmFormality(CaveEditModel& model, QWidget* parent);

    // Fills the fields from the model and shows the dialog modally. True when it was left with OK.
    bool showModal();

    // Fills the fields from the model (what showModal does first).
    void load();
    // What the fields hold now.
    FormalityFields fields() const;
    // Recomputes the amoeba limit line from the width and height boxes.
    void tc();

    QLineEdit* Text3() const { return m_text3; }
    QTextEdit* Text4() const { return m_text4; }
    QLineEdit* Text1() const { return m_text1; }
    QLineEdit* Text2() const { return m_text2; }
    QScrollBar* HScroll1() const { return m_hScroll1; }
    QLabel* Label3() const { return m_label3; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void showPreview(int tileSet);
    void limitDescription();

    CaveEditModel& m_model;
    QLineEdit* m_text3 = nullptr;
    QTextEdit* m_text4 = nullptr;
    QWidget* m_picture1 = nullptr;
    QLabel* m_preview = nullptr;
    QScrollBar* m_hScroll1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QLabel* m_label3 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command1 = nullptr;
};

} // namespace zovuz
