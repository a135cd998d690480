#pragma once

// The start panel Picture5, shown while a cave waits for Start: the cave's name, description and number, the
// buttons "Konec" and Start, and the record box lying over the left part of the Start button. In the picture look
// a picture lies behind it all and the Start button reads "S T A R T"; the window then never shows "Konec".

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace zovuz {

class StartPanel final : public QWidget {
public:
    explicit StartPanel(QWidget* parent, bool pictureLook = false);

    QLabel* lblName() const { return m_lblName; }
    QLabel* lblDescr() const { return m_lblDescr; }
    QLabel* lblNumb() const { return m_lblNumb; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2() const { return m_command2; }
    QToolButton* chkRec() const { return m_chkRec; }

    // Where the record box lies: it moves a pixel down and right while the Start button looks pressed.
    static constexpr QPoint RecordBoxAt{146, 106};
    static constexpr QPoint RecordBoxPressedAt{147, 107};

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap m_background; // null without the picture look
    QLabel* m_lblName;
    QLabel* m_lblDescr;
    QLabel* m_lblNumb;
    QPushButton* m_command2;
    QPushButton* m_command1;
    QToolButton* m_chkRec;
};

} // namespace zovuz
