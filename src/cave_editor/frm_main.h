#pragma once

// The cave editor window frmMain, "Zovuzův editor komnat": one cave drawn cell by cell on a canvas of 26-pixel
// cells, with the property strip above it, the palette row below it, the Editace menu and the properties dialog.
// All editing lives in CaveEditModel; this window turns mouse, menu and focus events into calls on it and shows
// what it holds.
//
// How the collection editor uses it:
//
//     frmMain editor({dialogs, hra, collectionModel});    // collectionModel implements CaveHandBack
//     connect(&editor, &frmMain::editorClosed, ...);        // show the collection editor again
//     editor.OpenCave(line);                                // a cave line, code page 1250, no "---NN" suffix
//     hide(); editor.show();
//
// Zavřít (and the window's close control) asks "Zapsat změny do otevřené sady?": Ano hands the edited line to
// CaveHandBack::SetKKKtoK, Ano or Ne hide the editor and emit editorClosed, Storno keeps editing. The Test
// button plays the cave in the game window (test play, "T"); ending the test play shows the editor again as it
// was, and the game's restart asks for the cave again (HraRest).
//
// The edition decides what the window offers: the palette shows the entries whose letters it knows, a colour
// button opens its menu only where the edition knows every letter of it, and an edition without the menu bar
// opens the properties dialog with the button "Vlastnosti" and has no Editace operations.

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>

#include "cave_editor/cave_edit_model.h"
#include "cave_editor/editor_pictures.h"
#include "editions/edition.h"
#include "editor_common/cave_hand_back.h"
#include "editor_common/cave_verifier.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTemporaryDir;

namespace zovuz {

class ChoiceMarker;
class Dialogs;
class EditCanvas;
class Hra;
class PaletteImage;
class PropertyStrip;
class SearchProgressDialog;
class SearchWatch;
class frmFormality;
struct SearchOutcome;

// What the editor is given by whoever creates it.
struct CaveEditorServices {
    Dialogs& dialogs;
    Hra& hra;                // test play
    CaveHandBack& handBack;  // where Zavřít with Ano puts the edited cave
    const Edition& edition;
    UniformSource random = {}; // random replacement; empty: seeded from the system
    // "Ověřit komnatu..." in the editions that verify caves; null: not offered.
    CaveVerifier* verifier = nullptr;
};

class frmMain final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(const CaveEditorServices& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // Makes `caveLine` the edited cave and shows it from its top-left corner. Does not show the window.
    void OpenCave(const std::string& caveLine);
    // The edited cave as a cave line.
    std::string caveLine() const { return m_model.caveLine(); }
    const CaveEditModel& model() const { return m_model; }

    // The buttons and the menu bar's "Vlastnosti komnaty", as a click runs them.
    void Test();
    void HraRest();
    // True when the editor was left (Ano or Ne).
    bool Zavrit();
    void showProperties();
    // "Ověřit komnatu..." (Ctrl+K): a proof that the cave cannot be won is shown at once and its cells marked
    // until the next edit; otherwise a search for a winning game runs behind a progress window, and its end
    // offers to play the game found. Editing the cave, test play and leaving the editor cancel the search.
    void verifyCave();
    // How long a search may take.
    void setSearchSeconds(double seconds) { m_searchSeconds = seconds; }

    // --- for the tests ---
    EditCanvas* canvas() const { return m_canvas; }
    QScrollBar* HScroll1() const { return m_hScroll1; }
    QScrollBar* VScroll1() const { return m_vScroll1; }
    QMenu* editMenu() const { return m_mnuEd; }
    QMenu* PesMenu() const { return m_pesMenu; }
    QMenu* PtvMenu() const { return m_ptvMenu; }
    QMenu* WallMenu() const { return m_wallMenu; }
    PropertyStrip* propertyStrip() const { return m_strip; }
    frmFormality* formalityDialog() const { return m_formality; }
    PaletteImage* paletteImage(int entry) const;
    // The button "Vlastnosti" of an edition without the menu bar; null otherwise.
    QPushButton* propertiesButton() const { return m_vlastnosti; }
    QPushButton* testButton() const { return m_command3; }
    // The search's progress window while one runs; null otherwise.
    SearchProgressDialog* searchProgress() const { return m_searchProgress; }
    bool searching() const { return m_search != nullptr; }
    // Where the left (0) and right (1) marker stand, in the window's client area.
    QPoint markerPosition(int marker) const;

signals:
    // Zavřít or the close control answered Ano or Ne: the editor is hidden; show the collection editor.
    void editorClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (frm_main.cpp).
    void buildCentral();
    void buildViewport(QWidget* central);
    void buildPalette(QWidget* central);
    QPushButton* addColourButton(const char* name, int entry, const QColor& colour, QWidget* central);
    // The left edge of a shown palette entry: the place of its position in the row.
    int paletteLeft(int entry) const;

    // Menus (frm_main_menus.cpp).
    void buildMenus();
    void buildEditMenu();
    void buildPopupMenus();
    void showEditMenuState();
    void openPopup(QMenu* menu, QPushButton* under);
    void openCreatureMenu(bool butterflies);
    void chooseCreatureFacing(int item);
    void showStatistics();
    // Runs a Editace operation and shows its result.
    template <class Operation>
    void edit(Operation&& operation);

    // Verifying the cave (frm_main_verify.cpp).
    void buildVerifyItem();
    void searchEnded(const SearchOutcome& outcome);
    void playSolution(const std::string& recording);
    void cancelSearch();
    // After anything that may have changed the cave: the proof's marks go and a search of the cave as it was
    // stops.
    void noteEdit();

    // Events.
    void choose(int entry, Qt::MouseButton button);
    void scrollCanvas();

    // Showing the model.
    void showCaveAnew();   // size, scroll bars back to the top-left, everything redrawn
    void showEverything(); // after any change of the cave
    void showPainting();   // after a press or a drag on the canvas
    void showPalette();
    void showMarkers();
    void showAmoebaCount();
    void showUndoState();
    void fitScrollBars(bool toTopLeft);

    Dialogs& m_dialogs;
    const Edition& m_edition;
    Hra& m_hra;
    CaveHandBack& m_handBack;
    CaveVerifier* m_verifier;
    CaveEditModel m_model;
    EditorPictures m_pictures;
    bool m_testPlaying = false; // test play, or the replay of a solution, in the game window
    double m_searchSeconds = DefaultSearchSeconds;
    std::string m_verifiedLine; // the cave a running search or the marks are about
    std::unique_ptr<SearchWatch> m_search;
    SearchProgressDialog* m_searchProgress = nullptr;
    std::unique_ptr<QTemporaryDir> m_solutionFolder;

    PropertyStrip* m_strip = nullptr;
    QWidget* m_ram = nullptr;
    QWidget* m_view = nullptr; // the inside of Ram that clips the canvas
    EditCanvas* m_canvas = nullptr;
    QScrollBar* m_vScroll1 = nullptr;
    QScrollBar* m_hScroll1 = nullptr;
    QPushButton* m_command3 = nullptr;
    QPushButton* m_command4 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command5 = nullptr;
    QPushButton* m_command6 = nullptr;
    QPushButton* m_vlastnosti = nullptr;
    QLabel* m_label1 = nullptr;
    std::array<PaletteImage*, PaletteSize> m_imgS{};
    std::array<ChoiceMarker*, 2> m_shape1{};
    frmFormality* m_formality = nullptr;

    QMenu* m_mnuEd = nullptr;
    QAction* m_mnuUndo = nullptr;
    QAction* m_mnuRedo = nullptr;
    QMenu* m_mnuObjbyObj = nullptr;
    QAction* m_mnuRan0 = nullptr;
    QAction* m_mnuRan1 = nullptr;
    QAction* m_mnuRan5 = nullptr;
    QAction* m_mnuRan10 = nullptr;
    QAction* m_mnuOkraj = nullptr;
    QAction* m_sep1 = nullptr;
    QAction* m_mnuVerify = nullptr;
    QMenu* m_pesMenu = nullptr;
    std::array<QAction*, 10> m_dog{};
    QMenu* m_ptvMenu = nullptr;
    std::array<QAction*, 4> m_mnuPtv{};
    bool m_ptvForButterflies = false;
    QMenu* m_wallMenu = nullptr;
};

} // namespace zovuz
