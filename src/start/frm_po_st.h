#pragma once

// frmPoSt, "Hra začíná...": the collection's name, author and description, and the choice of the cave to begin
// with. The start window fills it and shows it in its own place; "OK" starts the game window on the chosen cave,
// and the close box (or Escape) goes back to the start window.

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

namespace zovuz {

class Hra;

class frmPoSt final : public QDialog {
    Q_OBJECT

public:
    explicit frmPoSt(Hra& hra, QWidget* parent = nullptr);

    // What the start window fills in before it shows the dialog.
    void setCollectionTexts(const QString& name, const QString& author, const QString& description);
    void clearCaves();
    void addCave(const QString& name, int number);
    // The game that "OK" starts: the collection file and the points the player starts with.
    void setGame(const QString& collectionPath, long long points);

    QLabel* Label4() const { return m_label4; }
    QLabel* Label3() const { return m_label3; }
    QLabel* Label1() const { return m_label1; }
    QComboBox* Combo1() const { return m_combo1; }
    QPushButton* Command1() const { return m_command1; }

private:
    // "OK": the dialog gives way to the game window, which opens the chosen cave.
    void startChosenCave();

    Hra& m_hra;
    QString m_collectionPath;
    long long m_points = 0;

    QLabel* m_label4;
    QLabel* m_label3;
    QLabel* m_label1;
    QComboBox* m_combo1;
    QPushButton* m_command1;
};

} // namespace zovuz
