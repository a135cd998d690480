#pragma once

// frmStart, the window the program opens with: the collections of the folder of collections (CollFolder), the
// choice of that folder, Start (through the starting-cave dialog into the game window), the replay of a recorded
// game, the collection editor, and the edition. Closing it ends the program.
//
// The edition decides what it offers. The older editions show one picture behind the window and "Start hry";
// where the caves live in game files, the list holds the games and Combo1 below it their starting caves, and
// Start opens the chosen cave directly; where "Editor" is a pop-up menu, it adds a collection file, edits the
// selected collection or deletes its file.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace zovuz {

class BlueOval;
class Dialogs;
class Hra;
class MIDISynth;
class frmPoSt;
struct Edition;

// What the window is given by whoever creates it.
struct StartServices {
    Dialogs& dialogs;
    MIDISynth& midi;
    Hra& hra;
    const Edition& edition;
    QString programFolder; // the folder the collections and recordings are looked for in; empty: the executable's
    std::function<QDateTime()> clock = {}; // the moment a new collection file is named after; empty: the system's
};

class frmStart final : public QWidget {
    Q_OBJECT

public:
    explicit frmStart(const StartServices& services, QWidget* parent = nullptr);
    ~frmStart() override;

    // The folder whose collections are listed; the starting-cave dialog starts games from it.
    QString CollFolder;
    // "komnaty" (as the edition names it) in the program's folder.
    QString defaultCollFolder() const;

    // Fills List1 with the collections of CollFolder and selects the first.
    void FindColls();
    // The load step: back to the default folder and its collections. The collection editor runs it when it
    // closes, so that the list shows the default folder again.
    void load();

    // Opens the collection (in the editions that read game files: the game file) at `path`, a file the program
    // was given on its command line. The folder it lies in becomes CollFolder, as if chosen with "...", with the
    // file selected; a collection then goes on to its starting-cave dialog, a game file shows this window with
    // its starting caves. A file that is not one shows the message that says so, and then this window on the
    // default folder.
    void openFile(const QString& path);

    // What "Editor" opens (the collection editor with a new collection); until one is set, the button does
    // nothing. The start window hides itself before it calls the opener.
    void setEditorOpener(std::function<void()> opener) { m_editorOpener = std::move(opener); }
    // What the enabled "?" opens (the help window).
    void setHelpOpener(std::function<void()> opener) { m_helpOpener = std::move(opener); }
    // What "Editovat sadu" of the Editor pop-up opens: the collection editor on the collection file at the path.
    // It returns false when the file could not be opened; the start window then stays.
    void setCollectionOpener(std::function<bool(const QString& path)> opener)
    {
        m_collectionOpener = std::move(opener);
    }

    // The collection files listed, at the positions of List1's entries.
    const QStringList& files() const { return m_files; }
    QListWidget* List1() const { return m_list1; }
    // The starting caves of the chosen game, in the editions that read game files; null otherwise.
    QComboBox* Combo1() const { return m_combo1; }
    // The Editor pop-up menu, in the edition that has one; null otherwise.
    QMenu* editorMenu() const { return m_editorMenu; }
    frmPoSt* poSt() const { return m_poSt; }
    QWidget* Shape1() const;

signals:
    // The window was closed: the program ends.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPictures();
    void buildControls();
    void buildGameChoice();
    void buildEditorMenu();
    QPushButton* addButton(const char* objectName, const char* caption, const QRect& geometry);
    QLabel* addCaption(const char* objectName, const char* caption, const QRect& geometry);
    // The file at the selected position of List1; empty when nothing is selected.
    QString selectedPath() const;

    // Start: the starting-cave dialog for the selected collection, or the chosen cave of the selected game.
    void startCollection();
    // The starting-cave dialog for the collection at `path`, titled as the list names it; false when the file
    // cannot be read (the dialog is not shown).
    bool startCollectionFile(const QString& path, const QString& title);
    // Whether the file holds a cave to play; when it does not, a box says so.
    bool playable(const QString& path);
    // Lists the folder of `path` and selects that file; false when the list does not hold it.
    bool listFolderOf(const QString& path);
    void startGameFile();
    // A game was chosen in List1: Combo1 offers its starting caves.
    void chooseGame(int row);
    // "Editor": the collection editor with a new collection, or the pop-up menu below the button.
    void openEditor();
    // The pop-up's items.
    void addCollection();
    void editCollection();
    void deleteCollection();
    // "Přehrát záznam".
    void replayRecording();
    // "...".
    void chooseFolder();

    Dialogs& m_dialogs;
    MIDISynth& m_midi;
    Hra& m_hra;
    const Edition& m_edition;
    QString m_programFolder;
    std::function<void()> m_editorOpener;
    std::function<void()> m_helpOpener;
    std::function<bool(const QString&)> m_collectionOpener;
    std::function<QDateTime()> m_clock;

    QStringList m_files;
    QListWidget* m_list1 = nullptr;
    QComboBox* m_combo1 = nullptr;
    QMenu* m_editorMenu = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command3 = nullptr;
    BlueOval* m_shape1 = nullptr;
    frmPoSt* m_poSt = nullptr;
};

} // namespace zovuz
