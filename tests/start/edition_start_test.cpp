// The start window as each older edition shows it: what it offers (captions, buttons, the game choice), the games
// of 0.99 and 0.9 with their starting caves and Start hry, and the Editor pop-up of 0.999 that adds and deletes
// collection files, with its dialogs answered from a script.

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <random>

#include "cave/cave_line.h"
#include "cave/cp1250.h"
#include "cave/game_file_writer.h"
#include "cave/kodovani.h"
#include "start_fixture.h"
#include "test_cave.h"

using namespace zovuz;
using namespace zovuz::testing;

// Declared so that QTest::addColumn and QFETCH can carry an edition pointer and a scripted message
// answer in data rows.
Q_DECLARE_METATYPE(const zovuz::Edition*)
Q_DECLARE_METATYPE(zovuz::MessageAnswer)

namespace {

// References held at namespace scope, so the data functions can put their addresses into rows.
const Edition& edition0999 = Edition::get(EditionId::V0999);
const Edition& edition099 = Edition::get(EditionId::V099);
const Edition& edition09 = Edition::get(EditionId::V09);

// A cave that needs no diamonds and has a 50 time limit; the default is a single row "1.T".
GameFileCave gameCave(const char* name, std::vector<std::string> rows = {"1.T"})
{
    return {test::caveRecord(rows, {.timeLimit = 50, .diamondsNeeded = 0, .name = name}), {}};
}

// The game's name is stored in cp1250; marks are the 1-based numbers of the starting caves, in the
// order they are offered.
GameFileContents game(const char* name, std::vector<int> marks, std::vector<GameFileCave> caves)
{
    return {utf8ToCp1250(name), std::move(marks), std::move(caves)};
}

// Writes straight into the rig's collection folder using the edition's cave store; a failed write
// makes QVERIFY return from this helper only, so the test goes on and fails later.
void writeGame(const StartRig& rig, const QString& fileName, const GameFileContents& game)
{
    const QString path = QDir(rig.komnaty()).filePath(fileName);
    QVERIFY(writeGameFile(QFile::encodeName(path).toStdString(), game, rig.edition.caveStore).ok);
}

// The decoded lines of a collection file.
std::vector<std::string> decodedLines(const QString& path)
{
    // A file that cannot be opened gives no lines, so a count comparison fails rather than the
    // test crashing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<std::string> lines;
    // Splitting on '\n' leaves each CRLF line's '\r' behind; trimming strips it before Decode, and
    // blank lines are skipped.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            lines.push_back(Decode(line.trimmed().toStdString()));
    return lines;
}

// findChild searches recursively, so actions inside the delete submenu are found too; the result
// is null when the edition has no editor menu.
QAction* editorItem(const StartRig& rig, const char* objectName)
{
    return rig.start->editorMenu()->findChild<QAction*>(QString::fromLatin1(objectName));
}

} // namespace

// Each private slot is one test; a slot ending in _data feeds rows to the slot with the same name.
class EditionStartTest : public QObject {
    Q_OBJECT

private slots:
    // Per edition: the caption above the list, the caption of the start button, which of the five
    // buttons are visible, and whether the game combo exists.
    void offersWhatItsEditionHas_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("listCaption");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("gameChoice");
        QTest::newRow("0.9999") << &Edition::current() << utf8("Sady komnat :") << utf8("Start")
                                << QStringList{"Command1", "Command2", "Command3", "Command4", "Command5"} << false;
        QTest::newRow("0.999") << &edition0999 << utf8("Sady komnat :") << utf8("Start hry")
                               << QStringList{"Command1", "Command2"} << false;
        QTest::newRow("0.99") << &edition099 << utf8("Herní soubory :") << utf8("Start hry")
                              << QStringList{"Command1"} << true;
        QTest::newRow("0.9") << &edition09 << utf8("Herní soubory :") << utf8("Start hry") << QStringList{"Command1"}
                             << true;
    }

    void offersWhatItsEditionHas()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, listCaption);
        QFETCH(QString, startCaption);
        QFETCH(QStringList, buttons);
        QFETCH(bool, gameChoice);
        StartRig rig(*edition);
        rig.open();

        QCOMPARE(rig.start->windowTitle(), utf8("Zovuz"));
        QCOMPARE(rig.label("Label1")->text(), listCaption);
        QCOMPARE(rig.label("Label3")->text(), utf8(edition->label));
        QCOMPARE(rig.button("Command1")->text(), startCaption);
        // Command1 is the default button in every edition, so Enter starts.
        QVERIFY(rig.button("Command1")->isDefault());
        QStringList present;
        // A button counts only if it exists and is visible; that is why rig.open() shows the
        // window first.
        for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5"})
            if (rig.button(name) != nullptr && rig.button(name)->isVisible())
                present << QString::fromLatin1(name);
        QCOMPARE(present, buttons);
        // The game combo and its Label2 exist only in the editions that list games; only direct
        // children are searched for Label2.
        QCOMPARE(rig.start->Combo1() != nullptr, gameChoice);
        QCOMPARE(rig.start->findChild<QLabel*>(QStringLiteral("Label2"), Qt::FindDirectChildrenOnly) != nullptr,
                 gameChoice);
        // The editor menu is created exactly when the edition's editor entry is a pop-up menu.
        QCOMPARE(rig.start->editorMenu() != nullptr, edition->editorEntry == EditorEntry::PopupMenu);
    }

    void listsGamesAndTheirStartingCaves_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("extension");
        // The 0.99 game files end in .tp and the 0.9 ones in .tap.
        QTest::newRow("0.99") << &edition099 << QStringLiteral(".tp");
        QTest::newRow("0.9") << &edition09 << QStringLiteral(".tap");
    }

    void listsGamesAndTheirStartingCaves()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, extension);
        StartRig rig(*edition);
        // File names decide the order; the other edition's files and a collection-like name are passed over.
        writeGame(rig, "b" + extension,
                  game("Druhá hra", {1, 3}, {gameCave("Jedna"), gameCave("Dvě"), gameCave("Tři")}));
        writeGame(rig, "a" + extension, game("Žluťoučká hra", {2, 1}, {gameCave("Alfa"), gameCave("Beta")}));
        // One line written with the other edition's extension; it must not show in the list.
        writeRawFile(rig.komnaty() + (extension == ".tp" ? "/c.tap" : "/c.tp"), "cizi\r\n");
        rig.open();

        // The list shows game names, ordered by file name: a before b, so the second game written
        // comes first.
        QCOMPARE(rig.listed(), QStringList({utf8("Žluťoučká hra"), utf8("Druhá hra")}));
        QComboBox* combo = rig.start->Combo1();
        // The first game's caves in the order of its marks, the first selected.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), utf8("Beta"));
        QCOMPARE(combo->itemData(0).toInt(), 2);
        QCOMPARE(combo->itemText(1), utf8("Alfa"));
        QCOMPARE(combo->currentIndex(), 0);

        // Picking Druhá hra, with marks {1, 3}, refills the combo with Jedna and Tři; Dvě is left
        // out because it is not marked.
        rig.start->List1()->setCurrentRow(1);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), utf8("Jedna"));
        QCOMPARE(combo->itemText(1), utf8("Tři"));
        QCOMPARE(combo->itemData(1).toInt(), 3);
    }

    void startHryOpensTheChosenCaveWith1500Points_data()
    {
        // The same two editions with their extensions, so starting is checked for both.
        listsGamesAndTheirStartingCaves_data();
    }

    void startHryOpensTheChosenCaveWith1500Points()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, extension);
        StartRig rig(*edition);
        writeGame(rig, "hra" + extension, game("Hra", {1, 2}, {gameCave("Alfa"), gameCave("Beta")}));
        rig.open();
        // Index 1 is Beta, cave 2, because the marks are {1, 2}.
        rig.start->Combo1()->setCurrentIndex(1);
        rig.button("Command1")->click();

        // In these editions the combo replaces the starting-cave dialog, so poSt never shows and
        // both windows stay hidden.
        QVERIFY(!rig.start->isVisible());
        QVERIFY(!rig.poSt().isVisible());
        QVERIFY(rig.hra->isVisible());
        // Cave number, points and name must agree between the game object and its labels.
        QCOMPARE(rig.hra->cave(), 2);
        QCOMPARE(rig.hra->Body(), 1500);
        QCOMPARE(rig.gameText("lblBody"), QStringLiteral("1500"));
        QCOMPARE(rig.gameText("lblNumb"), QStringLiteral("2"));
        QCOMPARE(rig.gameText("lblName"), utf8("Beta"));
        QCOMPARE(rig.hra->fileName(), QDir(rig.komnaty()).filePath("hra" + extension));
        // The game windows of these editions open maximised.
        QVERIFY(rig.hra->windowState().testFlag(Qt::WindowMaximized));
    }

    void startHryWithoutAGameDoesNothing()
    {
        StartRig rig(edition09);
        // No marks, so the combo offers nothing and Start has no cave to open.
        writeGame(rig, "bez.tap", game("Bez počátku", {}, {gameCave("Alfa")}));
        rig.open();
        QCOMPARE(rig.start->Combo1()->count(), 0);
        rig.button("Command1")->click();
        // Nothing happens: the start window stays and no game opens.
        QVERIFY(rig.start->isVisible());
        QVERIFY(!rig.hra->isVisible());
    }

    void aFileWithoutCavesIsRefusedAndTheStartWindowStays_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QByteArray noise;
        // A fixed seed of 12 gives the same 600 bytes on every run, keeping only the low byte of
        // each draw.
        std::mt19937 bytes(12);
        for (int i = 0; i < 600; ++i)
            noise.append(static_cast<char>(bytes() & 0xff));
        const std::pair<const char*, QByteArray> files[] = {
            {"random bytes", noise},
            {"empty", QByteArray()},
            {"lines that are no caves", QByteArray("Dnic\r\ntohle\r\nnen\xed komnata\r\n---\r\nKonec\r\n")},
        };
        // Every edition gets every kind of file: four editions times three files make twelve rows;
        // 0.9 needs .tap, the others .tp.
        const std::pair<const Edition*, const char*> editions[] = {
            {&Edition::current(), "000.tp"}, {&edition0999, "000.tp"}, {&edition099, "000.tp"}, {&edition09, "000.tap"}};
        for (const auto& [edition, fileName] : editions)
            for (const auto& [what, contents] : files)
                QTest::addRow("%s, %s", std::string(edition->toolName).c_str(), what) << edition << QString::fromLatin1(fileName) << contents;
    }

    void aFileWithoutCavesIsRefusedAndTheStartWindowStays()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        StartRig rig(*edition);
        writeRawFile(rig.komnaty() + QLatin1Char('/') + fileName, contents);
        rig.open();
        // The file is listed all the same; it is refused only when Start is pressed.
        QCOMPARE(rig.listed().size(), 1);
        // The spy shows that a refused file does not end the program.
        QSignalSpy programEnd(rig.start.get(), &frmStart::programEndRequested);
        rig.button("Command1")->click();

        // Exactly one error box, whose text begins with the collection folder's path and names the
        // file.
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].icon, MessageIcon::Error);
        QVERIFY2(boxes[0].text.startsWith(utf8("Soubor '%1").arg(rig.komnaty())), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(fileName + utf8("' neobsahuje žádnou komnatu")), qPrintable(boxes[0].text));
        QVERIFY(rig.start->isVisible());
        QVERIFY(!rig.poSt().isVisible());
        QVERIFY(!rig.hra->isVisible());
        QCOMPARE(programEnd.count(), 0);
    }

    void addCollectionNamedAfterTheMomentWritesAPlayableCollection()
    {
        StartRig rig(edition0999);
        rig.open();
        // The answer is queued before the trigger, because the input dialog runs inside it.
        rig.dialogs.answerInput(utf8("1702011530"));
        editorItem(rig, "mnuAdd")->trigger();

        const auto inputs = rig.dialogs.calls(DialogCall::Kind::Input);
        QCOMPARE(inputs.size(), std::size_t(1));
        QCOMPARE(inputs[0].text, utf8("Jméno souboru pro novou sadu :\n(nikde se nezobrazuje)"));
        // The default name offered is the moment given by the rig's clock.
        QCOMPARE(inputs[0].defaultText, QStringLiteral("1702011530"));

        const QString path = rig.komnaty() + QStringLiteral("/1702011530.tp");
        const std::vector<std::string> lines = decodedLines(path);
        // Five lines: the header, the author and description, the points, the one new cave and the
        // congratulation.
        QCOMPARE(lines.size(), std::size_t(5));
        // ValueChar(10) is the length of the 10-character name, and 'A' (64 + 1) marks cave 1 as
        // the starting cave.
        QCOMPARE(lines[0], std::string(1, ValueChar(10)) + "1702011530A");
        QCOMPARE(lines[1], std::string("CTyTady bude popis"));
        QCOMPARE(lines[2], std::string("1500"));
        // The cave itself is 635 characters and its numbered ending adds 5, "---01" for cave 1.
        QCOMPARE(lines[3].size(), std::size_t(635 + 5));
        QVERIFY(lines[3].starts_with(utf8ToCp1250("NNepojmenovaná")));
        QVERIFY(lines[3].ends_with("---01"));
        QCOMPARE(lines[4], std::string("Gratuluji!"));

        // Listed at once, and it starts: the starting-cave dialog offers its one cave.
        QCOMPARE(rig.listed(), QStringList{QStringLiteral("1702011530")});
        // In 0.999 Start opens the starting-cave dialog, which offers the new collection's only
        // cave.
        rig.button("Command1")->click();
        QCOMPARE(rig.offeredCaves(), QStringList{utf8("Nepojmenovaná")});
        rig.poSt().Command1()->click();
        QCOMPARE(rig.hra->Body(), 1500);
        QCOMPARE(rig.gameText("lblName"), utf8("Nepojmenovaná"));
    }

    void addCollectionDropsTheEndingAndStopsOnAnEmptyAnswer()
    {
        StartRig rig(edition0999);
        rig.open();
        // Whatever case the ending is typed in, it is dropped, and the file is written as Moje.tp
        // and listed as Moje.
        rig.dialogs.answerInput(QStringLiteral("Moje.TP"));
        editorItem(rig, "mnuAdd")->trigger();
        QCOMPARE(QDir(rig.komnaty()).entryList(QDir::Files), QStringList{QStringLiteral("Moje.tp")});
        QCOMPARE(rig.listed(), QStringList{QStringLiteral("Moje")});

        // Cancelled: nothing more is written.
        editorItem(rig, "mnuAdd")->trigger();
        // The second trigger has no queued answer, and the file count staying at one shows that it
        // writes nothing.
        QCOMPARE(QDir(rig.komnaty()).entryList(QDir::Files).size(), 1);
    }

    void addCollectionOverAnExistingFileAsksFirst_data()
    {
        QTest::addColumn<MessageAnswer>("overwrite");
        QTest::newRow("Ano overwrites") << MessageAnswer::Yes;
        QTest::newRow("Ne asks for another name") << MessageAnswer::No;
    }

    void addCollectionOverAnExistingFileAsksFirst()
    {
        QFETCH(MessageAnswer, overwrite);
        StartRig rig(edition0999);
        // The existing file has one line, so its line count shows whether it was overwritten.
        writeRawFile(rig.komnaty() + QStringLiteral("/stara.tp"), "puvodni\r\n");
        rig.open();
        rig.dialogs.answerInput(QStringLiteral("stara"));
        rig.dialogs.answerMessage(overwrite);
        // After Ne the box comes again; this time it is cancelled.
        editorItem(rig, "mnuAdd")->trigger();

        const auto questions = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(questions.size(), std::size_t(1));
        // A single question is asked, because the second input box after Ne is cancelled before
        // any check.
        QCOMPARE(questions[0].text,
                 QStringLiteral("Soubor '%1/stara.tp' už existuje. Přepsat?").arg(rig.komnaty()));
        QCOMPARE(questions[0].title, utf8("Potvrzení"));
        QCOMPARE(questions[0].buttons, MessageButtons::YesNo);
        const bool overwritten = overwrite == MessageAnswer::Yes;
        // Ano: one input and the file rewritten to five lines. Ne: a second input and the old line
        // kept.
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Input).size(), std::size_t(overwritten ? 1 : 2));
        QCOMPARE(decodedLines(rig.komnaty() + QStringLiteral("/stara.tp")).size(), std::size_t(overwritten ? 5 : 1));
    }

    void addCollectionRefusesANameWithAFolderInIt()
    {
        StartRig rig(edition0999);
        rig.open();
        // Answers are used in order: the first has a folder in it and is refused; the second is
        // accepted.
        rig.dialogs.answerInput(QStringLiteral("../venku"));
        rig.dialogs.answerInput(QStringLiteral("uvnitr"));
        editorItem(rig, "mnuAdd")->trigger();

        const auto messages = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].icon, MessageIcon::Error);
        // The box comes back with what was typed, to be mended rather than typed again.
        const auto inputs = rig.dialogs.calls(DialogCall::Kind::Input);
        QCOMPARE(inputs.size(), std::size_t(2));
        QCOMPARE(inputs[1].defaultText, QStringLiteral("../venku"));
        // The refused name reaches nothing outside the collection folder.
        QVERIFY(!QFileInfo::exists(rig.programFolder.path() + QStringLiteral("/venku.tp")));
        QVERIFY(QFileInfo::exists(rig.komnaty() + QStringLiteral("/uvnitr.tp")));
    }

    void addCollectionThatCannotBeWrittenSaysSo()
    {
        StartRig rig(edition0999);
        // The folder of collections is a file: nothing can be created in it.
        QDir(rig.komnaty()).removeRecursively();
        writeRawFile(rig.komnaty(), "soubor, ne složka");
        rig.open();
        rig.dialogs.answerInput(QStringLiteral("nova"));
        editorItem(rig, "mnuAdd")->trigger();

        const auto messages = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].icon, MessageIcon::Error);
        QVERIFY(messages[0].text.startsWith(utf8("Sadu komnat se nepodařilo uložit do souboru")));
        // After the error the start window is still open.
        QVERIFY(rig.start->isVisible());
    }

    void deleteCollectionDeletesOnlyTheSelectedFileAfterTheSecondChoice()
    {
        StartRig rig(edition0999);
        writeCollection(rig.komnaty(), "a.tp", {.name = "Alfa"});
        writeCollection(rig.komnaty(), "b.tp", {.name = "Beta"});
        rig.open();
        // Row 1 is b.tp (Beta), since the list follows file names.
        rig.start->List1()->setCurrentRow(1);

        // "Smazat sadu?" is only a submenu: the file goes with "Opravdu smazat".
        QMenu* sure = rig.start->editorMenu()->findChild<QMenu*>(QStringLiteral("mnuDelete"));
        QVERIFY(sure != nullptr);
        QCOMPARE(sure->title(), utf8("Smazat sadu?"));
        QAction* item = editorItem(rig, "mnuDeleteSure");
        QCOMPARE(item->text(), utf8("Opravdu smazat"));
        item->trigger();

        // Only b.tp is gone, the list is refreshed, and the selection falls back to row 0.
        QCOMPARE(QDir(rig.komnaty()).entryList(QDir::Files), QStringList{QStringLiteral("a.tp")});
        QCOMPARE(rig.listed(), QStringList{QStringLiteral("Alfa")});
        QCOMPARE(rig.start->List1()->currentRow(), 0);
        // No confirmation box at all: choosing inside the submenu is the confirmation.
        QVERIFY(rig.dialogs.calls().empty());
    }

    void deleteCollectionThatFailsSaysSo()
    {
        StartRig rig(edition0999);
        writeCollection(rig.komnaty(), "a.tp", {.name = "Alfa"});
        writeCollection(rig.komnaty(), "b.tp", {.name = "Beta"});
        rig.open();
        // The selected file went away behind the window's back.
        QFile::remove(rig.komnaty() + QStringLiteral("/a.tp"));
        // No row is picked by hand; the first row, a.tp, is selected when the window opens, and
        // that is the one whose file was removed.
        editorItem(rig, "mnuDeleteSure")->trigger();

        const auto messages = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].icon, MessageIcon::Error);
        QVERIFY(messages[0].text.startsWith(QStringLiteral("Soubor '%1/a.tp' se nepodařilo smazat.").arg(rig.komnaty())));
        // Even after the failure the list is read again and shows only what remains.
        QCOMPARE(rig.listed(), QStringList{QStringLiteral("Beta")});
    }

    void editorButtonOpensItsPopUpBelowItself()
    {
        StartRig rig(edition0999);
        rig.open();
        QPushButton* editor = rig.button("Command2");
        editor->click();
        QMenu* menu = rig.start->editorMenu();
        // QTRY_VERIFY processes events until the pop-up shows or the timeout runs out.
        QTRY_VERIFY(menu->isVisible());
        // The pop-up's top-left corner sits at the button's bottom-left corner, in screen
        // coordinates.
        QCOMPARE(menu->pos(), editor->mapToGlobal(QPoint(0, editor->height())));
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text();
        // Three top-level items; the delete entry is the submenu's title.
        QCOMPARE(items, QStringList({utf8("Přidat sadu"), utf8("Editovat sadu"), utf8("Smazat sadu?")}));
        menu->hide();
        // The start window stays: nothing has been chosen yet.
        QVERIFY(rig.start->isVisible());
    }
};

// The class is declared in this .cpp, so its moc output is included here.
QTEST_MAIN(EditionStartTest)
#include "edition_start_test.moc"
