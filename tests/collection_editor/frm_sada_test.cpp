// The collection editor window: real widgets on the offscreen platform, real files in a temporary folder, every
// question answered by the scripted dialogs. The menus are reached through their shortcuts, as a designer uses
// them, and the cave editor through the hand-back it is given.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "capture_midi_output.h"
#include "app/program/cave_editor_link.h"
#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "cave/cp1250.h"
#include "cave_editor/edit_canvas.h"
#include "cave_editor/frm_main.h"
#include "collection_editor/frm_sada.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "rules/random_source.h"
#include "scripted_dialogs.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

// Builds the stored line of a fresh cave whose name is converted to CP1250 first, the encoding the
// cave records hold.
std::string namedCave(const QString& name)
{
    CaveRecord cave = newCaveRecord();
    cave.Name = utf8ToCp1250(name.toStdString());
    return CaveToLine(cave);
}

// Converts widget text to the CP1250 bytes the model and the files hold, so tests can compare
// against model values.
std::string bytes(const QString& text)
{
    return utf8ToCp1250(text.toStdString());
}

// QFile::encodeName gives the local 8-bit form of the path that the std::string file functions
// expect.
std::string pathOf(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// What one dialog showed: "title: text" for a box, "title" for a file dialog, "prompt [default]" for the input box.
QString shownAs(const DialogCall& call)
{
    // Open and save dialogs fall to the default branch and show only their title.
    switch (call.kind) {
    case DialogCall::Kind::Message: return call.title + QStringLiteral(": ") + call.text;
    case DialogCall::Kind::Input: return call.text + QStringLiteral(" [") + call.defaultText + QStringLiteral("]");
    default: return call.title;
    }
}

// Types text as key presses; QTest::keyClicks takes only plain ASCII letters.
void type(QWidget* box, const QString& text)
{
    // Each character is sent as its own press and release, with Key_unknown and the character as
    // text. This lets accented letters such as "Ž" reach the widget.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One hand-over to the cave editor: the cave line it got, and whether the loading window was
// visible at that moment.
struct CaveEditorCall {
    std::string line;
    bool loadingShown = false;
};

// The window on a folder of its own, shown and active, with a stand-in cave editor that records what it is given.
struct SadaRig {
    // The temporary folder is removed with the rig, so files written in one test never reach
    // another.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<frmSada> sada;
    std::unique_ptr<QSignalSpy> closed;
    std::vector<CaveEditorCall> editorCalls;

    SadaRig()
    {
        // The window gets the temporary folder as its folder; the open-dialog test checks it as
        // the dialog's initial folder.
        sada = std::make_unique<frmSada>(dialogs, folder.path(), Edition::current());
        // Counts emissions of frmSada::closed, so tests can tell a window that really closed from
        // one that only hid.
        closed = std::make_unique<QSignalSpy>(sada.get(), &frmSada::closed);
        sada->setCaveEditor([this](const std::string& line) {
            // The callback runs while the window is handing over, so it records whether the
            // loading window was visible at that time.
            editorCalls.push_back({line, sada->loadingWindow().isVisible()});
        });
        sada->show();
        // Starts from a new collection, so every test begins with one cave and no changes.
        sada->Nova();
        // Keyboard shortcuts only arrive at an active window, so the rig waits for activation
        // before any test presses keys.
        activate();
    }

    // Used again after the window was hidden for the cave editor. Focus goes to the cave list, so
    // press() sends keys there.
    void activate()
    {
        sada->activateWindow();
        // QVERIFY returns from this method on failure, so a window that never activates is
        // reported here.
        QVERIFY(QTest::qWaitForWindowActive(sada.get()));
        sada->caveList()->setFocus();
    }

    QString file(const QString& name) const { return folder.filePath(name); }

    // A collection file of caves with these names and start marks.
    QString writeCollection(const QString& name, const QStringList& caves, const QList<int>& marks = {1},
                            const QString& description = QStringLiteral("Dva řádky\r\npopisu"))
    {
        // Starts from newCollection and fills in the header texts. The description may contain
        // "\r\n", the line break as files store it.
        Collection c = newCollection();
        c.name = bytes(QStringLiteral("Sada ") + name);
        c.author = bytes(QStringLiteral("Šimon"));
        c.description = bytes(description);
        c.points = "250";
        c.caveCount = int(caves.size());
        // Caves and marks are indexed from 1. A cave is marked when its number appears in the
        // marks list; by default only cave 1.
        for (int n = 1; n <= c.caveCount; ++n) {
            c.caves[n] = namedCave(caves[n - 1]);
            c.startMarks[n] = marks.contains(n);
        }
        const QString path = file(name + QStringLiteral(".tp"));
        // qFatal stops the whole run, since no test can proceed without its input file.
        if (!zovuz::writeCollection(pathOf(path), c))
            qFatal("cannot write the test collection");
        return path;
    }

    // Opens the collection through "Otevřít" and forgets the dialogs that took.
    void open(const QString& path)
    {
        // The scripted file answer is used by the open dialog that openCollection shows.
        dialogs.answerFile(path);
        sada->openCollection();
        // Dropping the recorded dialogs leaves a test to see only what its own steps showed.
        dialogs.clear();
    }

    void press(const QKeySequence& keys)
    {
        // Falls back to the window when nothing has focus, so a shortcut still reaches the window.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : sada.get();
        QTest::keySequence(target, keys);
    }

    QStringList entries() const
    {
        QStringList shown;
        for (int row = 0; row < sada->caveList()->count(); ++row)
            shown << sada->caveList()->item(row)->text();
        return shown;
    }

    QList<int> marks() const
    {
        // CanBeFirst takes cave numbers from 1, so the list holds numbers such as {1, 3}, not
        // rows.
        QList<int> marked;
        for (int n = 1; n <= sada->model().CaveCount(); ++n)
            if (sada->model().CanBeFirst(n))
                marked << n;
        return marked;
    }

    QStringList shown() const
    {
        QStringList all;
        for (const DialogCall& call : dialogs.calls())
            all << shownAs(call);
        return all;
    }
};

// The question a new collection asks, which still carries its default name.
const QString SaveQuestion =
    QStringLiteral("Důležitý dotaz!: V sadě komnat 'Nepojmenovaná sada' byly provedeny změny. Uložit?");

} // namespace

class FrmSadaTest : public QObject {
    Q_OBJECT

private slots:
    // Each row presses keys with cave 2 of "A", "B", "C" selected, and lists the message answers
    // to use in order. It then gives the expected entries, the selected row (from 0), the marked
    // caves (from 1), the changed checkbox and the dialogs shown.
    void shortcutsRunTheirCommands_data()
    {
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<QList<int>>("answers"); // MessageAnswer, in order
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("shown");

        // Turns a brace list of key sequences into the QList the "keys" column holds.
        const auto keys = [](std::initializer_list<QKeySequence> list) { return QList<QKeySequence>(list); };
        const QKeySequence copy(Qt::CTRL | Qt::Key_Insert);
        const QKeySequence paste(Qt::SHIFT | Qt::Key_Insert);
        // Cave 2 of "A", "B", "C" is selected; caves 1 and 3 are marked.
        QTest::newRow("F3 adds a new cave in front of the selected one, with the displaced cave's mark")
            << keys({Qt::Key_F3}) << QList<int>{}
            << QStringList{"01 - A", "02 - Nepojmenovaná", "03 - B", "04 - C"} << 1 << QList<int>{1, 4} << true
            << QStringList{};
        // B moves to 1, where every cave may be first. A brings its mark to 2, and C keeps its
        // mark at 3: {1, 2, 3}. The selection follows B to row 0.
        QTest::newRow("F5 moves the cave up with its mark")
            << keys({Qt::Key_F5}) << QList<int>{} << QStringList{"01 - B", "02 - A", "03 - C"} << 0
            << QList<int>{1, 2, 3} << true << QStringList{};
        // B moves to 3 without a mark, and C brings its mark up to 2: {1, 2}.
        QTest::newRow("F6 moves the cave down with its mark; the moved cave stays selected")
            << keys({Qt::Key_F6}) << QList<int>{} << QStringList{"01 - A", "02 - C", "03 - B"} << 2
            << QList<int>{1, 2} << true << QStringList{};
        // Deleting B moves C up to 2 with its mark. Row 1 now holds C, the next cave.
        QTest::newRow("F8 answered Ano deletes the cave; the next one is selected")
            << keys({Qt::Key_F8}) << QList<int>{int(MessageAnswer::Yes)} << QStringList{"01 - A", "02 - C"} << 1
            << QList<int>{1, 2} << true
            << QStringList{QStringLiteral("Potvrzení: Vymazat komnatu '02 - B' ze sady komnat?")};
        QTest::newRow("F8 answered Ne keeps the cave")
            << keys({Qt::Key_F8}) << QList<int>{int(MessageAnswer::No)}
            << QStringList{"01 - A", "02 - B", "03 - C"} << 1 << QList<int>{1, 3} << false
            << QStringList{QStringLiteral("Potvrzení: Vymazat komnatu '02 - B' ze sady komnat?")};
        QTest::newRow("F9 marks the cave as a possible first cave")
            << keys({Qt::Key_F9}) << QList<int>{} << QStringList{"01 - A", "02 - B", "03 - C"} << 1
            << QList<int>{1, 2, 3} << true << QStringList{};
        // Copy puts B in the buffer, and paste inserts it in front of the selected B. C moves to 4
        // with its mark, and the new copy stays selected in row 1.
        QTest::newRow("Ctrl+Ins and Shift+Ins copy the cave in front of the selected one")
            << keys({copy, paste}) << QList<int>{} << QStringList{"01 - A", "02 - B", "03 - B", "04 - C"} << 1
            << QList<int>{1, 4} << true << QStringList{};
        QTest::newRow("Shift+Ins with an empty buffer does nothing")
            << keys({paste}) << QList<int>{} << QStringList{"01 - A", "02 - B", "03 - C"} << 1
            << QList<int>{1, 3} << false << QStringList{};
        // No input answer is scripted. The congratulation stays as it was and the changed mark
        // stays off; only the question is recorded.
        QTest::newRow("Ctrl+G asks for the congratulation")
            << keys({QKeySequence(Qt::CTRL | Qt::Key_G)}) << QList<int>{}
            << QStringList{"01 - A", "02 - B", "03 - C"} << 1 << QList<int>{1, 3} << false
            << QStringList{QStringLiteral("Gratulace: [Gratuluji!]")};
        QTest::newRow("Ctrl+N without changes starts a new collection at once")
            << keys({QKeySequence(Qt::CTRL | Qt::Key_N)}) << QList<int>{} << QStringList{"01 - Nepojmenovaná"} << 0
            << QList<int>{1} << false << QStringList{};
        // F9 makes the collection changed, so Ctrl+N asks, and Storno keeps the F9 change, marks
        // included.
        QTest::newRow("Ctrl+N after a change asks; Storno keeps the collection")
            << keys({Qt::Key_F9, QKeySequence(Qt::CTRL | Qt::Key_N)}) << QList<int>{int(MessageAnswer::Cancel)}
            << QStringList{"01 - A", "02 - B", "03 - C"} << 1 << QList<int>{1, 2, 3} << true
            << QStringList{QStringLiteral("Důležitý dotaz!: V sadě komnat 'Sada abc' byly provedeny změny. Uložit?")};
    }

    void shortcutsRunTheirCommands()
    {
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, entries);
        QFETCH(int, row);
        QFETCH(QList<int>, marks);
        QFETCH(bool, changed);
        QFETCH(QStringList, shown);

        SadaRig rig;
        // Caves 1 and 3 are marked; the rig then clears the dialogs the open used.
        rig.open(rig.writeCollection(QStringLiteral("abc"), {"A", "B", "C"}, {1, 3}));
        rig.sada->caveList()->setCurrentRow(1);
        for (int answer : answers)
            rig.dialogs.answerMessage(MessageAnswer(answer));
        for (const QKeySequence& key : keys)
            rig.press(key);

        QCOMPARE(rig.entries(), entries);
        QCOMPARE(rig.sada->caveList()->currentRow(), row);
        // The model counts caves from 1 and the list rows from 0; the two must stay one apart.
        QCOMPARE(rig.sada->model().CurCave(), row + 1);
        QCOMPARE(rig.marks(), marks);
        QCOMPARE(rig.sada->changedMark()->isChecked(), changed);
        QCOMPARE(rig.shown(), shown);
    }

    void pasteIsAvailableOnlyWithAFilledBuffer()
    {
        SadaRig rig;
        // Paste starts disabled because a new window has an empty buffer.
        QAction* paste = rig.sada->action(SadaCommand::Vlozit);
        QVERIFY(!paste->isEnabled());
        // Ctrl+Ins copies the selected cave, which enables paste.
        rig.press(QKeySequence(Qt::CTRL | Qt::Key_Insert));
        QVERIFY(paste->isEnabled());
        paste->trigger();
        QCOMPARE(rig.entries(), (QStringList{"01 - Nepojmenovaná", "02 - Nepojmenovaná"}));
        // A new collection keeps the window's buffer: it is not part of the collection.
        rig.sada->Nova();
        QVERIFY(paste->isEnabled());
    }

    void theStartMarkItemFollowsTheSelection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        // Cave 1 shows as checked but cannot be toggled.
        QTest::newRow("cave 1 may always be first") << 0 << true << false;
        QTest::newRow("an unmarked cave") << 1 << false << true;
        QTest::newRow("a marked cave") << 2 << true << true;
    }

    void theStartMarkItemFollowsTheSelection()
    {
        QFETCH(int, row);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        SadaRig rig;
        rig.open(rig.writeCollection(QStringLiteral("abc"), {"A", "B", "C"}, {1, 3}));
        rig.sada->caveList()->setCurrentRow(row);
        QAction* item = rig.sada->action(SadaCommand::MuzeBytPocatecni);
        QCOMPARE(item->isChecked(), checked);
        QCOMPARE(item->isEnabled(), enabled);
        // F9 on cave 1 changes nothing.
        rig.press(QKeySequence(Qt::Key_F9));
        // F9 leaves cave 1 marked and toggles any other cave, so the mark becomes the opposite of
        // the one shown before.
        QCOMPARE(rig.sada->model().CanBeFirst(row + 1), row == 0 ? true : !checked);
        // The menu item's check must follow the model after the toggle.
        QCOMPARE(item->isChecked(), rig.sada->model().CanBeFirst(row + 1));
    }

    void closing_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("answer");
        // "" makes the save dialog return nothing. "!" builds a path under a plain file. Any other
        // text is a file name in the rig's folder.
        QTest::addColumn<QString>("savePath"); // "": the save dialog is cancelled; "!": a path that cannot be written
        QTest::addColumn<bool>("closes");

        // -1 means no answer is scripted; used where no question should be asked.
        const int none = -1;
        QTest::newRow("no changes: no question") << false << false << none << QString() << true;
        QTest::newRow("Storno keeps the window") << true << false << int(MessageAnswer::Cancel) << QString() << false;
        QTest::newRow("Ne closes without writing") << true << false << int(MessageAnswer::No) << QString() << true;
        QTest::newRow("Ano and a cancelled save dialog keep the window")
            << true << false << int(MessageAnswer::Yes) << QString() << false;
        QTest::newRow("Ano and a failed save keep the window")
            << true << false << int(MessageAnswer::Yes) << QStringLiteral("!") << false;
        QTest::newRow("Ano saves, then closes")
            << true << false << int(MessageAnswer::Yes) << QStringLiteral("nova.tp") << true;
        QTest::newRow("close box, Storno") << true << true << int(MessageAnswer::Cancel) << QString() << false;
        QTest::newRow("close box, Ne") << true << true << int(MessageAnswer::No) << QString() << true;
    }

    void closing()
    {
        QFETCH(bool, changed);
        QFETCH(bool, closeBox);
        QFETCH(int, answer);
        QFETCH(QString, savePath);
        QFETCH(bool, closes);

        SadaRig rig;
        // F3 adds a cave to the single-cave new collection, making it changed with two caves.
        if (changed)
            rig.press(QKeySequence(Qt::Key_F3));
        if (answer >= 0)
            rig.dialogs.answerMessage(MessageAnswer(answer));
        QString written;
        // A file named "plain" makes "plain/nova.tp" impossible to create.
        if (savePath == QStringLiteral("!")) {
            QFile plain(rig.file(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            written = rig.file(QStringLiteral("plain/nova.tp"));
        } else if (!savePath.isEmpty()) {
            written = rig.file(savePath);
        }
        // Always queued, even when empty, because an empty answer stands for a cancelled save
        // dialog.
        rig.dialogs.answerFile(written);

        // close() goes through the window's close event, while the Zavrit action goes through the
        // menu; both must ask the same question.
        if (closeBox)
            rig.sada->close();
        else
            rig.sada->action(SadaCommand::Zavrit)->trigger();

        // The closed signal fires only when the window really goes, and then the window is hidden.
        QCOMPARE(rig.closed->count(), closes ? 1 : 0);
        QCOMPARE(rig.sada->isVisible(), !closes);
        const auto questions = rig.dialogs.calls(DialogCall::Kind::Message);
        if (changed) {
            QVERIFY(!questions.empty());
            QCOMPARE(shownAs(questions.front()), SaveQuestion);
            QCOMPARE(questions.front().icon, MessageIcon::Question);
            QCOMPARE(questions.front().buttons, MessageButtons::YesNoCancel);
        } else {
            QVERIFY(questions.empty());
        }
        if (!closes) {
            // Nothing was dropped: the collection and its changed mark are as they were.
            QCOMPARE(rig.sada->model().CaveCount(), 2);
            QVERIFY(rig.sada->changedMark()->isChecked());
        }
        // A new collection has no path, so "Ano" always opens exactly one "save as" dialog,
        // whether it is then cancelled, fails or succeeds.
        if (answer == int(MessageAnswer::Yes)) {
            const auto saveDialogs = rig.dialogs.calls(DialogCall::Kind::Save);
            QCOMPARE(saveDialogs.size(), std::size_t(1));
            QCOMPARE(saveDialogs.front().title, QStringLiteral("Uložit sadu komnat jako"));
        }
        if (closes && answer == int(MessageAnswer::Yes)) {
            const auto saved = readCollection(pathOf(written));
            QVERIFY(saved.has_value());
            QCOMPARE(saved->caveCount, 2);
        }
        // "Ne" must write nothing: the folder stays without files.
        if (answer == int(MessageAnswer::No))
            QVERIFY(QDir(rig.folder.path()).entryList(QDir::Files).isEmpty());
    }

    void aFailedSaveSaysWhichFileAndWhy()
    {
        SadaRig rig;
        // F3 makes the new collection changed. Ctrl+S then needs a path, which the scripted dialog
        // gives under a plain file.
        rig.press(QKeySequence(Qt::Key_F3));
        QFile plain(rig.file(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        const QString path = rig.file(QStringLiteral("plain/nova.tp"));
        rig.dialogs.answerFile(path);

        rig.press(QKeySequence(Qt::CTRL | Qt::Key_S));

        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes.front().icon, MessageIcon::Error);
        QCOMPARE(boxes.front().title, QStringLiteral("Zovuz beta4"));
        // The sentence with the path is followed by the reason on its own line.
        QCOMPARE(boxes.front().text, QStringLiteral("Sadu komnat se nepodařilo uložit do souboru '") + path +
                                         QStringLiteral("'.\nSložka neexistuje."));
        QVERIFY(rig.sada->changedMark()->isChecked());
        // A failed first save leaves the collection with no path and still changed, and the
        // loading window is hidden again.
        QVERIFY(rig.sada->model().CollPath().empty());
        QVERIFY(!rig.sada->loadingWindow().isVisible());
    }

    void saveAndOpenRoundTripThroughTheBoxes()
    {
        SadaRig rig;
        rig.sada->nameBox()->setFocus();
        rig.sada->nameBox()->selectAll();
        // Typing a name must mark the collection changed at once.
        type(rig.sada->nameBox(), QStringLiteral("Žluťoučká sada"));
        QVERIFY(rig.sada->changedMark()->isChecked());
        rig.sada->authorBox()->selectAll();
        type(rig.sada->authorBox(), QStringLiteral("Já"));
        rig.sada->descriptionBox()->selectAll();
        type(rig.sada->descriptionBox(), QStringLiteral("První"));
        // Return adds a line break, which is saved as "\r\n" and shown again as "\n".
        QTest::keyClick(rig.sada->descriptionBox(), Qt::Key_Return);
        type(rig.sada->descriptionBox(), QStringLiteral("druhý"));
        // Typed into the points box and saved with the shortcut, without leaving the box first.
        rig.sada->pointsBox()->setFocus();
        rig.sada->pointsBox()->selectAll();
        QTest::keyClicks(rig.sada->pointsBox(), QStringLiteral("123"));
        const QString path = rig.file(QStringLiteral("zlutoucka.tp"));
        rig.dialogs.answerFile(path);
        // The save must take the points still being typed into the box. The box is then rewritten
        // as five digits, while the file holds "123" as typed.
        rig.press(QKeySequence(Qt::CTRL | Qt::Key_S));

        QVERIFY(!rig.sada->changedMark()->isChecked());
        QCOMPARE(rig.sada->pointsBox()->text(), QStringLiteral("00123"));
        const auto header = readCollectionHeader(pathOf(path));
        QVERIFY(header.has_value());
        QCOMPARE(header->name, bytes(QStringLiteral("Žluťoučká sada")));
        QCOMPARE(header->author, bytes(QStringLiteral("Já")));
        QCOMPARE(header->description, bytes(QStringLiteral("První\r\ndruhý")));
        QCOMPARE(header->points, std::string("123"));

        // A new collection resets the boxes, so the values checked below can only come from the
        // file.
        rig.sada->Nova();
        QCOMPARE(rig.sada->nameBox()->text(), QStringLiteral("Nepojmenovaná sada"));
        rig.open(path);
        QCOMPARE(rig.sada->nameBox()->text(), QStringLiteral("Žluťoučká sada"));
        QCOMPARE(rig.sada->authorBox()->text(), QStringLiteral("Já"));
        QCOMPARE(rig.sada->descriptionBox()->toPlainText(), QStringLiteral("První\ndruhý"));
        QCOMPARE(rig.sada->pointsBox()->text(), QStringLiteral("00123"));
        QVERIFY(!rig.sada->changedMark()->isChecked());
    }

    void theOpenDialogAsksForACollection()
    {
        SadaRig rig;
        const QString path = rig.writeCollection(QStringLiteral("abc"), {"A", "B"});
        rig.dialogs.answerFile(path);
        rig.press(QKeySequence(Qt::CTRL | Qt::Key_O));
        const auto opens = rig.dialogs.calls(DialogCall::Kind::Open);
        QCOMPARE(opens.size(), std::size_t(1));
        QCOMPARE(opens.front().title, QStringLiteral("Otevřít sadu komnat"));
        QCOMPARE(opens.front().filters,
                 (FileFilters{{QStringLiteral("Sady komnat pro Zovuza (*.tp)"), QStringLiteral("*.tp")}}));
        // The open dialog starts in the folder the window was given.
        QCOMPARE(opens.front().initialFolder, rig.folder.path());
        QCOMPARE(rig.entries(), (QStringList{"01 - A", "02 - B"}));
        // The file's "\r\n" appears in the box as a single line break.
        QCOMPARE(rig.sada->descriptionBox()->toPlainText(), QStringLiteral("Dva řádky\npopisu"));
        QCOMPARE(rig.sada->pointsBox()->text(), QStringLiteral("00250"));
        QVERIFY(!rig.sada->loadingWindow().isVisible());
    }

    void leavingThePointsBoxRewritesItsNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a number") << QStringLiteral("42") << QStringLiteral("00042");
        // Below zero gives 00000, text that is not a number gives 00000, and anything above 99999
        // becomes 99999.
        QTest::newRow("negative") << QStringLiteral("-12") << QStringLiteral("00000");
        QTest::newRow("no number") << QStringLiteral("abc") << QStringLiteral("00000");
        QTest::newRow("too large") << QStringLiteral("1234567") << QStringLiteral("99999");
    }

    void leavingThePointsBoxRewritesItsNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SadaRig rig;
        QLineEdit* points = rig.sada->pointsBox();
        QTest::mouseClick(points, Qt::LeftButton);
        // Entering the box selects its five digits, so typing replaces them.
        QTRY_COMPARE(points->selectedText(), QStringLiteral("01500"));
        QTest::keyClicks(points, typed);
        // Typing alone does not mark the collection changed; leaving the box commits the number.
        QVERIFY(!rig.sada->changedMark()->isChecked());
        rig.sada->nameBox()->setFocus(Qt::TabFocusReason);
        QCOMPARE(points->text(), shown);
        QVERIFY(rig.sada->changedMark()->isChecked());
    }

    void theBoxesKeepTheirLimits()
    {
        SadaRig rig;
        QLineEdit* name = rig.sada->nameBox();
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QString(200, QLatin1Char('n')));
        // Of the 200 letters typed, only 190 fit in the name box and in the model.
        QCOMPARE(name->text().size(), 190);
        QCOMPARE(rig.sada->model().name().size(), std::size_t(190));

        // A line break counts as two characters, as the file holds it.
        QPlainTextEdit* description = rig.sada->descriptionBox();
        description->setFocus();
        description->selectAll();
        QTest::keyClicks(description, QString(279, QLatin1Char('d')));
        // 279 letters plus a two-byte line break would make 281, so the Return is refused.
        QTest::keyClick(description, Qt::Key_Return);
        QCOMPARE(description->toPlainText(), QString(279, QLatin1Char('d')));
        QTest::keyClick(description, Qt::Key_Home, Qt::ControlModifier);
        // "x" brings the text to 280 bytes, and "y" is refused.
        QTest::keyClicks(description, QStringLiteral("xy"));
        QCOMPARE(description->toPlainText(), QStringLiteral("x") + QString(279, QLatin1Char('d')));
        QCOMPARE(rig.sada->model().description().size(), std::size_t(280));

        // A paste keeps as much of itself as fits, before the text that follows it.
        description->setPlainText(QStringLiteral("konec"));
        QTextCursor atStart(description->document());
        description->setTextCursor(atStart);
        description->insertPlainText(QString(300, QLatin1Char('p')));
        // The pasted text keeps its first 275 characters, so with the 5 of "konec" after it the
        // total is exactly 280.
        QCOMPARE(description->toPlainText(), QString(275, QLatin1Char('p')) + QStringLiteral("konec"));
        QCOMPARE(rig.sada->model().description(), bytes(description->toPlainText()));
    }

    void aLongerDescriptionFromAFileIsKeptWholeAndOnlyShrinks()
    {
        // 300 bytes, made elsewhere: shown whole, saved whole, and an edit that shortens it cuts nothing more.
        SadaRig rig;
        // 150 + 2 + 148 = 300 bytes in the file. The box shows 299 characters, with a
        // one-character line break.
        const QString stored = QString(150, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(148, QLatin1Char('b'));
        const QString path = rig.writeCollection(QStringLiteral("dlouha"), {"A"}, {1}, stored);
        rig.open(path);
        QPlainTextEdit* description = rig.sada->descriptionBox();
        QString shown = QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(description->toPlainText(), shown);
        QCOMPARE(rig.sada->model().description(), bytes(stored));
        QVERIFY(!rig.sada->changedMark()->isChecked());

        description->setFocus();
        description->moveCursor(QTextCursor::End);
        // Deleting the last "b" shortens the stored text to 299 bytes and marks the change.
        QTest::keyClick(description, Qt::Key_Backspace);
        shown.chop(1);
        QCOMPARE(description->toPlainText(), shown);
        QCOMPARE(rig.sada->model().description().size(), std::size_t(299));
        QVERIFY(rig.sada->changedMark()->isChecked());
        // What is typed may not make it longer again.
        QTest::keyClicks(description, QStringLiteral("xyz"));
        QCOMPARE(description->toPlainText(), shown);
        QCOMPARE(rig.sada->model().description().size(), std::size_t(299));

        rig.press(QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(!rig.sada->changedMark()->isChecked());
        const auto header = readCollectionHeader(pathOf(path));
        QVERIFY(header.has_value());
        // The save writes the first 299 bytes of the stored text, its line break kept as "\r\n".
        QCOMPARE(header->description, bytes(stored).substr(0, 299));

        // Typed over, the usual 280 bytes hold.
        description->selectAll();
        // A text typed over the whole box is held to 280 bytes again.
        QTest::keyClicks(description, QString(300, QLatin1Char('d')));
        QCOMPARE(description->toPlainText(), QString(280, QLatin1Char('d')));
        QCOMPARE(rig.sada->model().description(), std::string(280, 'd'));
    }

    void theCongratulationIsAskedWithTheCurrentText_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("congratulation");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a new text") << QStringLiteral("Výborně!") << QStringLiteral("Výborně!") << true;
        // An empty answer keeps "Gratuluji!", and the collection stays unchanged.
        QTest::newRow("empty or cancelled keeps the old one") << QString() << QStringLiteral("Gratuluji!") << false;
    }

    void theCongratulationIsAskedWithTheCurrentText()
    {
        QFETCH(QString, answer);
        QFETCH(QString, congratulation);
        QFETCH(bool, changed);
        SadaRig rig;
        rig.dialogs.answerInput(answer);
        rig.press(QKeySequence(Qt::CTRL | Qt::Key_G));
        const auto inputs = rig.dialogs.calls(DialogCall::Kind::Input);
        QCOMPARE(inputs.size(), std::size_t(1));
        // The input box shows the current congratulation as its default text.
        QCOMPARE(inputs.front().text, QStringLiteral("Gratulace:"));
        QCOMPARE(inputs.front().defaultText, QStringLiteral("Gratuluji!"));
        QCOMPARE(rig.sada->model().Congratulation(), bytes(congratulation));
        QCOMPARE(rig.sada->changedMark()->isChecked(), changed);
    }

    void anEditedCaveComesBackIntoItsSlot_data()
    {
        QTest::addColumn<bool>("writtenBack");
        QTest::newRow("Ano in the cave editor") << true;
        QTest::newRow("Ne in the cave editor") << false;
    }

    void anEditedCaveComesBackIntoItsSlot()
    {
        QFETCH(bool, writtenBack);
        SadaRig rig;
        rig.open(rig.writeCollection(QStringLiteral("abc"), {"A", "B", "C"}));
        QListWidget* list = rig.sada->caveList();
        list->setCurrentRow(1);
        // A double click as the window system delivers it: the second press, then the double click.
        const QPoint onB = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onB);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, onB);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onB);

        QCOMPARE(rig.editorCalls.size(), std::size_t(1));
        const CaveEditorCall& call = rig.editorCalls.front();
        QCOMPARE(call.line, namedCave(QStringLiteral("B")));
        // The loading window was visible during the hand-over and is hidden once it ends. The
        // collection window hides while the cave is being edited.
        QVERIFY(call.loadingShown);
        QVERIFY(!rig.sada->loadingWindow().isVisible());
        QVERIFY(!rig.sada->isVisible());

        // The cave editor closes: it writes the cave back or not, then shows this window again.
        if (writtenBack)
            static_cast<CaveHandBack&>(*rig.sada).SetKKKtoK(namedCave(QStringLiteral("Nové B")));
        rig.sada->show();
        QCOMPARE(rig.entries(),
                 (QStringList{"01 - A", writtenBack ? "02 - Nové B" : "02 - B", "03 - C"}));
        // The selection stays on the edited cave, and only a returned line marks the collection
        // changed.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(rig.sada->changedMark()->isChecked(), writtenBack);

        // F4 opens the cave as it is now.
        rig.activate();
        rig.press(QKeySequence(Qt::Key_F4));
        QCOMPARE(rig.editorCalls.size(), std::size_t(2));
        // F4 must hand over the line as it is now, including any edit that came back.
        QCOMPARE(rig.editorCalls.back().line, namedCave(writtenBack ? QStringLiteral("Nové B") : QStringLiteral("B")));
    }

    void aCaveMakesTheRoundTripThroughTheCaveEditor_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closeControl");
        QTest::newRow("Zavřít, Ano writes the cave back") << int(MessageAnswer::Yes) << false;
        QTest::newRow("Zavřít, Ne keeps the old cave") << int(MessageAnswer::No) << false;
        QTest::newRow("close control, Ano") << int(MessageAnswer::Yes) << true;
        QTest::newRow("close control, Storno stays in the cave editor") << int(MessageAnswer::Cancel) << true;
    }

    void aCaveMakesTheRoundTripThroughTheCaveEditor()
    {
        QFETCH(int, answer);
        QFETCH(bool, closeControl);
        SadaRig rig;
        // MIDI output is captured and the random source is seeded, so the cave editor runs without
        // sound and gives the same results each run.
        CaptureMidiOutput output;
        MIDISynth midi(output);
        SeededRandom random(7);
        Hra hra(HraServices{rig.dialogs, midi, random, Edition::current(), rig.folder.path(), 26});
        frmMain editor(CaveEditorServices{rig.dialogs, hra, *rig.sada, Edition::current(), {}});
        // Links the two windows, so F4 opens the editor and closing the editor returns to this
        // window.
        connectCaveEditor(*rig.sada, editor);
        rig.open(rig.writeCollection(QStringLiteral("abc"), {"A", "B", "C"}));
        rig.sada->caveList()->setCurrentRow(1);

        rig.press(QKeySequence(Qt::Key_F4));
        QVERIFY(editor.isVisible());
        QVERIFY(!rig.sada->isVisible());
        QCOMPARE(editor.caveLine(), namedCave(QStringLiteral("B")));

        // A diamond (the left button's first choice) painted into a cell of the cave.
        const QPoint cell(3 * CellPixels + CellPixels / 2, 3 * CellPixels + CellPixels / 2);
        // Press and release are sent straight to the canvas, so they do not depend on window
        // focus.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell), QPointF(editor.canvas()->mapToGlobal(cell)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.canvas(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cell), QPointF(editor.canvas()->mapToGlobal(cell)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(editor.canvas(), &release);
        const std::string edited = editor.caveLine();
        // The paint must change the line; otherwise the write-back checks below could not tell the
        // cases apart.
        QVERIFY(edited != namedCave(QStringLiteral("B")));

        rig.dialogs.answerMessage(MessageAnswer(answer));
        if (closeControl)
            editor.close();
        else
            editor.Zavrit();

        // Storno leaves the cave editor open and the collection window hidden.
        const bool left = answer != int(MessageAnswer::Cancel);
        QCOMPARE(editor.isVisible(), !left);
        QCOMPARE(rig.sada->isVisible(), left);
        const bool writtenBack = answer == int(MessageAnswer::Yes);
        // caveLine takes the cave number from 1; cave 2 is the edited B. Only "Ano" replaces it
        // and marks the collection changed.
        QCOMPARE(rig.sada->model().caveLine(2), writtenBack ? edited : namedCave(QStringLiteral("B")));
        QCOMPARE(rig.sada->changedMark()->isChecked(), writtenBack);
        // The painted cell leaves the cave's name as it was, so the entries are unchanged.
        QCOMPARE(rig.entries(), (QStringList{"01 - A", "02 - B", "03 - C"}));
        QCOMPARE(rig.sada->caveList()->currentRow(), 1);
        // Leaving the cave editor only shows this window again; it never closes it.
        QCOMPARE(rig.closed->count(), 0);
    }

    void theHelpItemsShowTheirTexts()
    {
        SadaRig rig;
        // Each item must show exactly one information box, titled with the item's own text and
        // holding a real text of more than 200 characters.
        for (SadaCommand item : {SadaCommand::OZovuzovi, SadaCommand::JakEditovat, SadaCommand::ChovaniHry}) {
            // Clearing between items keeps each box count to the item just triggered.
            rig.dialogs.clear();
            rig.sada->action(item)->trigger();
            const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
            QCOMPARE(boxes.size(), std::size_t(1));
            QCOMPARE(boxes.front().title, rig.sada->action(item)->text());
            QCOMPARE(boxes.front().icon, MessageIcon::Information);
            QVERIFY(boxes.front().text.size() > 200);
        }
    }
};

QTEST_MAIN(FrmSadaTest)
#include "frm_sada_test.moc"
