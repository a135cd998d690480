// "Ověřit všechny komnaty..." in the real collection editor: every cave in turn, the table of verdicts, and the
// winning games saved beside the collection as real files. What the check and the search find is scripted behind
// the verifier.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "collection_editor/frm_sada.h"
#include "collection_editor/verification_report.h"
#include "scripted_dialogs.h"
#include "scripted_verifier.h"
#include "verification/search_progress_dialog.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

// Source literals hold Czech text in UTF-8, so every expected caption, name and table cell goes
// through this conversion before it is compared.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Builds a default cave whose name is converted to code page 1250 and returns it as a cave line.
// proveUnwinnable undoes this with ParseCave and cp1250ToUtf8 to find a cave by its UTF-8 name.
std::string namedCave(const std::string& name)
{
    CaveRecord cave = newCaveRecord();
    cave.Name = utf8ToCp1250(name);
    return CaveToLine(cave);
}

QString contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
}

// Members are destroyed in reverse order of declaration, so the editor goes first, before the
// verifier and the dialogs it was given, and the temporary folder goes last.
struct VerifyRig {
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    ScriptedVerifier verifier;
    std::unique_ptr<frmSada> sada;

    explicit VerifyRig(const Edition& edition = Edition::current())
    {
        // Handing over the verifier is what makes the verify-all command exist at all; without
        // one, or in an older edition, the action is null, as the first test checks.
        sada = std::make_unique<frmSada>(dialogs, folder.path(), edition, &verifier);
        sada->show();
        // Every rig starts from a new, unsaved collection; aCollectionNotYetSavedAsksForAFolder
        // relies on this without opening a file.
        sada->Nova();
    }

    // The collection and the winning games saved beside it both live in this temporary folder.
    QString file(const QString& name) const { return folder.filePath(name); }

    // Opens a collection "Zkouška.tp" of caves with these names.
    void openCollection(const std::vector<std::string>& names)
    {
        // Caves are numbered from 1 to caveCount, so cave n takes names[n - 1].
        Collection c = newCollection();
        c.caveCount = int(names.size());
        for (int n = 1; n <= c.caveCount; ++n)
            c.caves[n] = namedCave(names[std::size_t(n - 1)]);
        // The file name has non-ASCII letters, so it is passed to writeCollection in the local
        // 8-bit encoding, while openFile takes the QString itself. Checking CaveCount confirms the
        // editor read every cave back.
        const QString path = file(utf8("Zkouška.tp"));
        QVERIFY(writeCollection(QFile::encodeName(path).toStdString(), c));
        QVERIFY(sada->openFile(path));
        QCOMPARE(sada->model().CaveCount(), int(names.size()));
    }

    // The proofs of the caves of these names.
    void proveUnwinnable(const std::map<std::string, std::string>& reasons)
    {
        // The map is captured by value, so the lambda can outlive the call. A cave named in the
        // map gets one proof with its reason, and any other cave gets none, which makes the run
        // search it.
        verifier.proofs = [reasons](const std::string& line) {
            const auto found = reasons.find(cp1250ToUtf8(ParseCave(line).Name));
            return found == reasons.end() ? std::vector<CaveProof>{} : std::vector<CaveProof>{{found->second, {}}};
        };
    }

    // The run goes on through the event loop, which is why the tests wait for the report with
    // QTRY_VERIFY rather than checking it right after this call.
    void run() const { sada->action(SadaCommand::OveritVsechny)->trigger(); }

    // The table, row by row, its cells joined by " | ".
    QStringList table() const
    {
        QStringList rows;
        // Every cell is expected to have an item; a null item for any cell would crash here rather
        // than fail a comparison.
        const QTableWidget* shown = sada->verificationReport()->table();
        for (int row = 0; row < shown->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < shown->columnCount(); ++column)
                cells << shown->item(row, column)->text();
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
};

} // namespace

class VerifyAllTest : public QObject {
    Q_OBJECT

private slots:
    // Three cases: with a verifier in the current edition the item sits in the "Komnaty" menu;
    // without a verifier there is no action; in edition V0999 there is neither action nor button,
    // even with a verifier.
    void theItemIsInKomnatyOnlyWhereCavesAreVerified()
    {
        {
            VerifyRig rig;
            QAction* item = rig.sada->action(SadaCommand::OveritVsechny);
            QVERIFY(item != nullptr);
            QCOMPARE(item->text(), utf8("Ověřit všechny komnaty..."));
            QMenu* komnaty = nullptr;
            for (QAction* menu : rig.sada->menuBar()->actions())
                if (menu->text() == utf8("Komnaty"))
                    komnaty = menu->menu();
            QVERIFY(komnaty != nullptr && komnaty->actions().contains(item));
        }
        {
            ScriptedDialogs dialogs;
            QTemporaryDir folder;
            frmSada withoutVerifier(dialogs, folder.path(), Edition::current());
            QVERIFY(withoutVerifier.action(SadaCommand::OveritVsechny) == nullptr);
        }
        {
            VerifyRig rig(Edition::get(EditionId::V0999));
            QVERIFY(rig.sada->action(SadaCommand::OveritVsechny) == nullptr);
            QVERIFY(rig.sada->button(SadaCommand::OveritVsechny) == nullptr);
        }
    }

    void everyCaveGetsItsVerdictAndTheWinningGamesAreSavedBesideTheCollection()
    {
        VerifyRig rig;
        rig.openCollection({"Alfa", "Beta", "Gama", "Delta"});
        rig.proveUnwinnable({{"Beta", "V komnatě není cíl."}});
        // Beta has a proof, so only Alfa, Gama and Delta are searched, and they take these answers
        // in that order. The seconds are shown rounded in the table: 2.4 gives 2 s, 60.2 gives 60
        // s, 0.6 gives 1 s, and Beta shows 0 s because it was never searched.
        rig.verifier.answers = {winning("hra Alfa", 120, 50, 2.4), findingNothing(60.2),
                                winning("hra Delta", 31, 12, 0.6)};
        // An older game of Delta's name is overwritten, and the question says so.
        QFile older(rig.file(utf8("Zkouška_04.tpr")));
        // A game file of Delta's name already exists; after the run it holds Delta's new game,
        // showing that saving overwrites.
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("stará hra");
        older.close();

        // The single Yes is consumed by the one question about saving; no other box is expected.
        rig.dialogs.answerMessage(MessageAnswer::Yes);
        rig.run();
        // The progress dialog exists at once after the trigger and is window-modal; it is gone by
        // the time the report appears.
        QVERIFY(rig.sada->verificationProgress() != nullptr);
        QCOMPARE(rig.sada->verificationProgress()->windowModality(), Qt::WindowModal);
        QTRY_VERIFY(rig.sada->verificationReport() != nullptr);
        QVERIFY(rig.sada->verificationProgress() == nullptr);

        // Every cave checked, those without a proof searched, in order.
        QCOMPARE(rig.verifier.checked.size(), std::size_t(4));
        QCOMPARE(rig.verifier.searches.size(), std::size_t(3));
        // The searches skip cave 2, whose proof settled it, and keep the collection's order 1, 3,
        // 4.
        QCOMPARE(rig.verifier.searches[0]->caveLine, rig.sada->model().caveLine(1));
        QCOMPARE(rig.verifier.searches[1]->caveLine, rig.sada->model().caveLine(3));
        QCOMPARE(rig.verifier.searches[2]->caveLine, rig.sada->model().caveLine(4));
        QCOMPARE(rig.verifier.searches[0]->seconds, DefaultSearchSeconds);

        QVERIFY(rig.sada->verificationReport()->isVisible());
        QCOMPARE(rig.table(), QStringList({utf8("01 - Alfa | lze vyhrát (120 tiků) | 2 s"),
                                           utf8("02 - Beta | nelze vyhrát: V komnatě není cíl. | 0 s"),
                                           utf8("03 - Gama | řešení se za 60 s nenašlo | 60 s"),
                                           utf8("04 - Delta | lze vyhrát (31 tiků) | 1 s")}));

        // Only the won caves, 01 and 04, are listed. The names are the collection's stem, an
        // underscore and the two-digit cave number; Gama's file is never written.
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].buttons, MessageButtons::YesNo);
        QCOMPARE(boxes[0].text, utf8("Uložit vítězné hry vedle sady?\n\nZkouška_01.tpr, Zkouška_04.tpr\n\n"
                                     "Soubory těchto jmen, které už ve složce jsou, se přepíšou."));
        QCOMPARE(contents(rig.file(utf8("Zkouška_01.tpr"))), utf8("hra Alfa"));
        QCOMPARE(contents(rig.file(utf8("Zkouška_04.tpr"))), utf8("hra Delta"));
        QVERIFY(!QFile::exists(rig.file(utf8("Zkouška_03.tpr"))));
        // The collection itself is untouched.
        QVERIFY(!rig.sada->model().isChanged());
    }

    void neSavesNothing()
    {
        VerifyRig rig;
        rig.openCollection({"Alfa"});
        rig.verifier.answers = {winning("hra Alfa", 120, 50, 2.4)};
        // Answering No to the one question leaves the folder without any .tpr file.
        rig.dialogs.answerMessage(MessageAnswer::No);
        rig.run();
        QTRY_VERIFY(rig.sada->verificationReport() != nullptr);
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Message).size(), std::size_t(1));
        QCOMPARE(QDir(rig.folder.path()).entryList({QStringLiteral("*.tpr")}), QStringList());
    }

    void nothingWonAsksNothing()
    {
        VerifyRig rig;
        rig.openCollection({"Alfa", "Beta"});
        // Alfa is settled by its proof and Beta's search finds nothing, so no cave is won. Both
        // caves still get a row, and no dialog of any kind is shown.
        rig.proveUnwinnable({{"Alfa", "V komnatě není žádný Zovuz."}});
        rig.verifier.answers = {findingNothing(60)};
        rig.run();
        QTRY_VERIFY(rig.sada->verificationReport() != nullptr);
        QCOMPARE(rig.table().size(), 2);
        QVERIFY(rig.dialogs.calls().empty());
    }

    void stornoEndsTheRunAndOffersWhatWasFound()
    {
        VerifyRig rig;
        rig.openCollection({"Alfa", "Beta", "Gama"});
        // Beta's search never finishes: it stays at 7.6 s with 3 diamonds. The elapsed time is
        // shown rounded, as 8 s.
        rig.verifier.answers = {winning("hra Alfa", 120, 50, 2.4), runningOn(7.6, 3)};
        rig.dialogs.answerMessage(MessageAnswer::Yes);
        rig.run();
        SearchProgressDialog* progress = rig.sada->verificationProgress();
        QVERIFY(progress != nullptr);
        // The progress texts are updated through the event loop, hence QTRY_COMPARE.
        QTRY_COMPARE(progress->captionText(), utf8("Komnata 2 z 3: Beta"));
        QTRY_COMPARE(progress->elapsedText(), utf8("Uplynulo 8 s z 60 s"));
        QCOMPARE(progress->diamondsText(), utf8("Nejvíc sebraných drahokamů: 3"));

        // Storno cancels the running search and brings the report up at once. Beta is reported as
        // interrupted, Gama is never searched, and Alfa's game is still offered and saved.
        progress->cancelButton()->click();
        QVERIFY(rig.verifier.searches[1]->cancelled);
        QVERIFY(rig.sada->verificationReport() != nullptr);
        QCOMPARE(rig.verifier.searches.size(), std::size_t(2));
        QCOMPARE(rig.table(), QStringList({utf8("01 - Alfa | lze vyhrát (120 tiků) | 2 s"),
                                           utf8("02 - Beta | přerušeno | 0 s"),
                                           utf8("03 - Gama | neověřeno | 0 s")}));
        QCOMPARE(contents(rig.file(utf8("Zkouška_01.tpr"))), utf8("hra Alfa"));
    }

    void aCollectionNotYetSavedAsksForAFolder()
    {
        // A collection that was never saved has no folder of its own, so the question changes
        // wording, one folder dialog follows, and the game is named from "sada" in the chosen
        // folder.
        VerifyRig rig; // the new collection of one new cave
        rig.verifier.answers = {winning("hra", 10, 5, 1)};
        QTemporaryDir chosen;
        rig.dialogs.answerMessage(MessageAnswer::Yes);
        rig.dialogs.answerFolder(chosen.path());
        rig.run();
        QTRY_VERIFY(rig.sada->verificationReport() != nullptr);
        QVERIFY(rig.dialogs.calls(DialogCall::Kind::Message)[0].text.startsWith(
            utf8("Sada ještě není uložena. Uložit vítězné hry do zvolené složky?\n\nsada_01.tpr")));
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Folder).size(), std::size_t(1));
        QCOMPARE(contents(QDir(chosen.path()).filePath(QStringLiteral("sada_01.tpr"))), QStringLiteral("hra"));
    }

    void aFileThatCannotBeWrittenIsToldAndTheOthersAreSaved()
    {
        VerifyRig rig;
        rig.openCollection({"Alfa", "Beta"});
        rig.verifier.answers = {winning("hra Alfa", 120, 50, 2.4), winning("hra Beta", 80, 40, 1)};
        // A folder where the first file would go: it cannot be replaced by a file.
        QVERIFY(QDir(rig.folder.path()).mkdir(utf8("Zkouška_01.tpr")));
        rig.dialogs.answerMessage(MessageAnswer::Yes);
        rig.run();
        QTRY_VERIFY(rig.sada->verificationReport() != nullptr);
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(2));
        QCOMPARE(boxes[1].icon, MessageIcon::Error);
        QVERIFY(boxes[1].text.startsWith(utf8("Tyto hry se nepodařilo uložit:\nZkouška_01.tpr: ")));
        QVERIFY(!boxes[1].text.contains(utf8("Zkouška_02")));
        QCOMPARE(contents(rig.file(utf8("Zkouška_02.tpr"))), utf8("hra Beta"));
    }

    void closingTheWindowCancelsTheSearch()
    {
        VerifyRig rig;
        rig.openCollection({"Alfa", "Beta"});
        // This answer never ends the search, so the run is still under way when the window closes.
        // Closing succeeds, cancels that search, removes both windows, starts no second search and
        // asks nothing.
        rig.verifier.answers = {runningOn(1, 0)};
        rig.run();
        QTest::qWait(3 * 200);
        QVERIFY(!rig.verifier.searches[0]->cancelled);
        QVERIFY(rig.sada->close());
        QVERIFY(rig.verifier.searches[0]->cancelled);
        QVERIFY(rig.sada->verificationProgress() == nullptr);
        QVERIFY(rig.sada->verificationReport() == nullptr);
        QCOMPARE(rig.verifier.searches.size(), std::size_t(1));
        QVERIFY(rig.dialogs.calls().empty());
    }
};

QTEST_MAIN(VerifyAllTest)
#include "verify_all_test.moc"
