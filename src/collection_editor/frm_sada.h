#pragma once
// The collection editor window frmSada ("Sada komnat"). It shows the
// CollectionModel - the list "Komnaty :", the name, author, description and
// starting points boxes and the changed mark Chg - and turns menu items,
// shortcuts, double clicks and box edits into calls on it. The model asks its
// questions through QtCollectionDialogs, so the window itself decides nothing.
//
// A cave goes to the cave editor through the opener the program gives
// (setCaveEditor, see app/program/cave_editor_link.h) and comes back through SetKKKtoK,
// this window being the cave editor's CaveHandBack; "Zavřít" and the close box
// emit closed() once nothing unsaved would be lost, and whoever listens shows
// the start window again.
//
// An edition without menus offers its operations as buttons beside the cave
// list ("Nahoru", "Dolu", "Editovat", "Vymazat", "Přidat", the push-button
// check box " Může být počáteční", "Gratulace k výhře", "Zavřít sadu"); it has
// no change mark, asks "Uložit otevřenou sadu?" on every close, and opens its
// collections from the start window (openFile).

#include "collection_editor/collection_model.h"
#include "collection_editor/frm_loading.h"
#include "player/help_texts.h"
#include "collection_editor/qt_collection_dialogs.h"
#include "editions/edition.h"
#include "editor_common/cave_hand_back.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zovuz {

class CaveVerifier;
class Dialogs;
class SearchProgressDialog;
class SearchWatch;
class VerificationReport;
struct SearchOutcome;

// The menu items, in menu order.
enum class SadaCommand {
    Nova,
    Otevrit,
    Ulozit,
    UlozitJako,
    Gratulace,
    Zavrit,
    Zkopirovat,
    Vlozit,
    PridatNovou,
    Editovat,
    Nahoru,
    Dolu,
    Vymazat,
    MuzeBytPocatecni,
    OveritVsechny,
    OZovuzovi,
    JakEditovat,
    ChovaniHry,
};
inline constexpr int SadaCommandCount = int(SadaCommand::ChovaniHry) + 1;

class frmSada final : public QMainWindow, public CaveHandBack {
    Q_OBJECT

public:
    // Opens the cave line in the cave editor and shows that window; the edited
    // cave comes back through SetKKKtoK.
    using CaveEditorOpener = std::function<void(const std::string& caveLine)>;

    // `dialogFolder` is where the open and save dialogs start. With a verifier, an edition that verifies caves
    // offers "Ověřit všechny komnaty...".
    frmSada(Dialogs& dialogs, QString dialogFolder, const Edition& edition, CaveVerifier* verifier = nullptr,
            QWidget* parent = nullptr);
    ~frmSada() override;

    void setCaveEditor(CaveEditorOpener opener) { m_openInCaveEditor = std::move(opener); }

    // "Nová" without a question: what the start window's "Editor" starts with.
    void Nova();
    // Opens the collection file (the start window's "Editovat sadu"); a failure is shown and returns false.
    bool openFile(const QString& path);
    // Rebuilds List1 from the cave lines and selects position `Sel` (from 0),
    // or the last cave when there is no such position.
    void GetNames(int Sel);
    // The cave editor hands the edited cave back; the list shows its new name.
    void SetKKKtoK(const std::string& KKK) override;

    // The menu commands, as the menu items, shortcuts and double clicks run them.
    void newCollection();
    void openCollection();
    void saveCollection();
    void saveCollectionAs();
    void editCongratulation();
    void copyCave();
    void pasteCave();
    void addNewCave();
    void editCave();
    void moveUp();
    void moveDown();
    void deleteCave();
    void toggleStartMark();
    void showHelp(HelpTopic topic);
    // "Ověřit všechny komnaty...": every cave in turn, the check first and then the search, behind a progress
    // window; then the table of verdicts and the offer to save the winning games beside the collection as
    // NAME_NN.tpr.
    void verifyAllCaves();
    // How long the search may take for each cave.
    void setSearchSeconds(double seconds) { m_searchSeconds = seconds; }

    // One line of the table.
    struct CaveVerdict {
        int cave = 0;
        QString name;
        QString verdict;
        double seconds = 0;
        std::string recording; // a winning game found
    };

    // --- for the tests ---
    const CollectionModel& model() const { return m_model; }
    // The menu item of a command; null in an edition without menus.
    QAction* action(SadaCommand command) const { return m_actions[std::size_t(command)]; }
    // The button of a command in an edition without menus; null otherwise.
    QPushButton* button(SadaCommand command) const { return m_buttons[std::size_t(command)]; }
    QListWidget* caveList() const { return List1; }
    QLineEdit* nameBox() const { return Text3; }
    QLineEdit* authorBox() const { return Text1; }
    QPlainTextEdit* descriptionBox() const { return Text4; }
    QLineEdit* pointsBox() const { return txtBody; }
    QCheckBox* changedMark() const { return Chg; }
    frmLoading& loadingWindow() { return m_loading; }
    // While the caves are verified: the progress window; null otherwise.
    SearchProgressDialog* verificationProgress() const { return m_verifyProgress; }
    // The table of the last verification; null before one.
    VerificationReport* verificationReport() const { return m_report; }

signals:
    // "Zavřít" went through: the start window takes over.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void buildMenus();
    QWidget* buildButtons(QWidget* parent);
    QAction* addCommand(QMenu* menu, SadaCommand command, const QString& text, const QKeySequence& shortcut,
                        void (frmSada::*run)());

    // Brings what the user typed into the model before a command reads it.
    void commitBoxes();
    void commitPoints();
    void descriptionChanged();
    // Shows the whole model: boxes, list, marks.
    void showCollection();
    // Shows the changed mark, the paste item and the tick item.
    void showMarks();
    void selectionChanged(int row);

    // Verifying the caves (frm_sada_verify.cpp).
    void verifyFrom(int cave);
    void caveSearchEnded(const SearchOutcome& outcome);
    void finishVerification();
    void offerSolutions();
    // Closing the window: a search under way stops, and nothing is reported.
    void abandonVerification();

    Dialogs& m_dialogs;
    const Edition& m_edition;
    bool m_menus; // menus and the changed mark; else the buttons
    CollectionModel m_model;
    frmLoading m_loading;
    QtCollectionDialogs m_collectionDialogs;
    CaveEditorOpener m_openInCaveEditor;
    CaveVerifier* m_verifier;
    double m_searchSeconds;
    std::vector<std::string> m_verifiedLines; // the caves as they were when the verification began
    std::vector<CaveVerdict> m_verdicts;
    std::unique_ptr<SearchWatch> m_search;
    SearchProgressDialog* m_verifyProgress = nullptr;
    VerificationReport* m_report = nullptr;
    bool m_filling = false; // the boxes are being filled from the model, not typed into
    struct Insert {
        int position = 0;
        int length = 0;
    };
    Insert m_lastInsert; // what the last edit of the description put in

    QListWidget* List1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPlainTextEdit* Text4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* txtBody = nullptr;
    QCheckBox* Chg = nullptr;
    std::array<QAction*, SadaCommandCount> m_actions{};
    std::array<QPushButton*, SadaCommandCount> m_buttons{};
};

} // namespace zovuz
