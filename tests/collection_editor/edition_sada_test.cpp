// Edition 0.999's collection editor between its start window and its cave editor: buttons in place of menus,
// start marks that stay in place, "Editovat sadu" from the start window's Editor pop-up, the close question asked
// every time, and a cave of the edition's own line through the cave editor and back.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "app/program/cave_editor_link.h"
#include "app/program/start_window_link.h"
#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave_editor/frm_main.h"
#include "collection_editor/frm_sada.h"
#include "start_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

// Registers MessageAnswer with Qt's meta-type system so QTest data columns and QFETCH can carry
// it.
Q_DECLARE_METATYPE(zovuz::MessageAnswer)

namespace {

const Edition& edition0999 = Edition::get(EditionId::V0999);

// Three caves of 0.999, Alfa and Gama marked as possible first caves; Beta as large as the cave editor's
// smallest cave, so that it comes back from there as it went.
CollectionSketch threeCaves()
{
    CollectionSketch sketch{.name = "Stará sada", .marks = {1, 3}};
    // Beta gets eleven rows of nineteen characters; only the first and last rows hold anything but
    // separators.
    std::vector<std::string> rows(11, std::string(19, ';'));
    rows[0] = "1R;;;;;;;;;;;;;;;;D";
    rows[10] = ";;;;;;;;;;;;;;;;;;T";
    sketch.caves = {{"Alfa"}, {"Beta", rows}, {"Gama"}};
    // The sketch is written without the slime character, like the 0.999 cave lines in the other
    // old-edition tests.
    sketch.slime = false;
    return sketch;
}

QStringList entriesOf(const frmSada& sada)
{
    QStringList entries;
    // Entries are read in row order, giving the list exactly as shown.
    for (int row = 0; row < sada.caveList()->count(); ++row)
        entries << sada.caveList()->item(row)->text();
    return entries;
}

QAction* editorItem(const StartRig& rig, const char* objectName)
{
    // findChild returns null when no action has that object name, so a misspelt name makes the
    // caller's trigger fail.
    return rig.start->editorMenu()->findChild<QAction*>(QString::fromLatin1(objectName));
}

// The start window of 0.999 with three caves in a.tp, and its collection editor linked to it.
struct OldSadaRig {
    OldSadaRig()
    {
        // The file is written before the rig opens so the start window finds a.tp. The collection
        // editor is created with the start window's default folder and then linked to it, which
        // lets the Editor pop-up open it.
        writeCollection(rig.komnaty(), QStringLiteral("a.tp"), threeCaves());
        rig.open();
        sada = std::make_unique<frmSada>(rig.dialogs, rig.start->defaultCollFolder(), edition0999);
        connectStartWindow(*rig.start, *sada);
    }

    QPushButton* button(SadaCommand command) const { return sada->button(command); }

    // rig is declared before sada, so it is built first and destroyed last, outliving the editor
    // that refers to its dialogs.
    StartRig rig{edition0999};
    std::unique_ptr<frmSada> sada;
};

} // namespace

class EditionSadaTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsStandInPlaceOfTheMenus()
    {
        ScriptedDialogs dialogs;
        frmSada sada(dialogs, QString(), edition0999);
        QStringList captions;
        for (SadaCommand command : {SadaCommand::Nahoru, SadaCommand::Dolu, SadaCommand::Editovat,
                                    SadaCommand::Vymazat, SadaCommand::PridatNovou, SadaCommand::MuzeBytPocatecni,
                                    SadaCommand::Gratulace, SadaCommand::Zavrit}) {
            QVERIFY(sada.button(command) != nullptr);
            QVERIFY(sada.action(command) == nullptr);
            captions << sada.button(command)->text();
        }
        // The start-mark caption keeps its leading space, and the captions must appear in the
        // order the commands are listed.
        QCOMPARE(captions, QStringList({"Nahoru", "Dolu", "Editovat", "Vymazat", utf8("Přidat"),
                                        utf8(" Může být počáteční"), utf8("Gratulace k výhře"),
                                        utf8("Zavřít sadu")}));
        QVERIFY(sada.button(SadaCommand::MuzeBytPocatecni)->isCheckable());
        // No menu bar, no copying and pasting, no changed mark.
        QVERIFY(sada.menuWidget() == nullptr || sada.menuBar()->actions().isEmpty());
        QVERIFY(sada.button(SadaCommand::Zkopirovat) == nullptr);
        QVERIFY(sada.button(SadaCommand::Ulozit) == nullptr);
        QVERIFY(sada.changedMark()->isHidden());
    }

    void editovatSadyOpensTheSelectedCollection()
    {
        OldSadaRig o;
        // Triggering the Editor pop-up's item hides the start window and opens the selected
        // collection, whose path is the caves folder plus a.tp.
        editorItem(o.rig, "mnuEdit")->trigger();
        QVERIFY(!o.rig.start->isVisible());
        QVERIFY(o.sada->isVisible());
        QCOMPARE(entriesOf(*o.sada), QStringList({"01 - Alfa", "02 - Beta", "03 - Gama"}));
        QCOMPARE(o.sada->nameBox()->text(), utf8("Stará sada"));
        QCOMPARE(QString::fromStdString(o.sada->model().CollPath()), o.rig.komnaty() + QStringLiteral("/a.tp"));
    }

    void editovatSadyThatCannotBeReadStaysInTheStartWindow()
    {
        OldSadaRig o;
        // With the file removed, opening fails: the start window stays, the editor stays hidden,
        // and one error message is shown.
        QFile::remove(o.rig.komnaty() + QStringLiteral("/a.tp"));
        editorItem(o.rig, "mnuEdit")->trigger();
        QVERIFY(o.rig.start->isVisible());
        QVERIFY(!o.sada->isVisible());
        const auto messages = o.rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].icon, MessageIcon::Error);
    }

    void startMarkButtonShowsAndSetsTheMarkOfThePosition()
    {
        OldSadaRig o;
        editorItem(o.rig, "mnuEdit")->trigger();
        QPushButton* check1 = o.button(SadaCommand::MuzeBytPocatecni);
        const auto select = [&](int row) { o.sada->caveList()->setCurrentRow(row); };

        select(0);
        QVERIFY(check1->isChecked());
        // Position 1 is always marked, so the button is checked there and cannot be changed.
        QVERIFY(!check1->isEnabled());
        select(1);
        QVERIFY(!check1->isChecked());
        QVERIFY(check1->isEnabled());
        select(2);
        QVERIFY(check1->isChecked());

        // Gama moves up; the mark stays third, and Beta, now third, inherits it.
        o.button(SadaCommand::Nahoru)->click();
        QCOMPARE(entriesOf(*o.sada), QStringList({"01 - Alfa", "02 - Gama", "03 - Beta"}));
        QCOMPARE(o.sada->caveList()->currentRow(), 1);
        QVERIFY(!check1->isChecked());
        select(2);
        QVERIFY(check1->isChecked());

        select(1);
        // Clicking the button on row 1 sets the mark of position 2 in the model.
        check1->click();
        QVERIFY(check1->isChecked());
        QVERIFY(o.sada->model().CanBeFirst(2));
    }

    void closingAsksEveryTimeAndAnoSavesIntoTheListedFile_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Ano") << MessageAnswer::Yes << true << true;
        QTest::newRow("Ne") << MessageAnswer::No << true << false;
        // Only Yes writes the file, and Cancel keeps the editor open.
        QTest::newRow("Storno") << MessageAnswer::Cancel << false << false;
    }

    void closingAsksEveryTimeAndAnoSavesIntoTheListedFile()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        OldSadaRig o;
        editorItem(o.rig, "mnuEdit")->trigger();
        o.sada->caveList()->setCurrentRow(1);
        // Dolu moves Beta from second to third, so the file shows Gama second only if it was
        // saved. The dialog log is cleared next so that only the close question is counted.
        o.button(SadaCommand::Dolu)->click();
        o.rig.dialogs.clear();
        o.rig.dialogs.answerMessage(answer);
        o.button(SadaCommand::Zavrit)->click();

        const auto questions = o.rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(questions.size(), std::size_t(1));
        QCOMPARE(questions[0].text, utf8("Uložit otevřenou sadu?"));
        QCOMPARE(questions[0].title, utf8("Velmi důležitý dotaz!"));
        QCOMPARE(questions[0].icon, MessageIcon::Question);
        QCOMPARE(questions[0].buttons, MessageButtons::YesNoCancel);
        QCOMPARE(o.sada->isVisible(), !closes);
        QCOMPARE(o.rig.start->isVisible(), closes);

        const auto onDisk = readCollection(QFile::encodeName(o.rig.komnaty() + "/a.tp").toStdString());
        QVERIFY(onDisk.has_value());
        QCOMPARE(QString::fromStdString(cp1250ToUtf8(ParseCave(onDisk->caves[2], false).Name)),
                 saved ? QStringLiteral("Gama") : QStringLiteral("Beta"));
        if (closes)
            QCOMPARE(o.rig.listed(), QStringList{utf8("Stará sada")});
    }

    void aCaveGoesThroughTheCaveEditorInItsOwnLine()
    {
        OldSadaRig o;
        // The cave editor is built from the rig's dialogs, its game and the collection editor,
        // then linked so that Editovat and Zavrit pass the cave between them.
        frmMain editor({o.rig.dialogs, *o.rig.hra, *o.sada, edition0999});
        connectCaveEditor(*o.sada, editor);
        editorItem(o.rig, "mnuEdit")->trigger();
        o.sada->caveList()->setCurrentRow(1);
        const std::string line = o.sada->model().caveLine(2);
        // Before the round trip, the 0.999 line is pinned as ValueChar(4) followed directly by the
        // name.
        QVERIFY(line.starts_with(std::string(1, ValueChar(4)) + "Beta"));

        o.button(SadaCommand::Editovat)->click();
        QVERIFY(editor.isVisible());
        QVERIFY(!o.sada->isVisible());
        QCOMPARE(editor.caveLine(), line);

        // Yes answers the save question when the editor closes. Beta's line comes back character
        // for character, so neither the line nor the list changes.
        o.rig.dialogs.answerMessage(MessageAnswer::Yes);
        QVERIFY(editor.Zavrit());
        QVERIFY(o.sada->isVisible());
        QCOMPARE(o.sada->model().caveLine(2), line);
        QCOMPARE(entriesOf(*o.sada), QStringList({"01 - Alfa", "02 - Beta", "03 - Gama"}));
    }
};

QTEST_MAIN(EditionSadaTest)
#include "edition_sada_test.moc"
