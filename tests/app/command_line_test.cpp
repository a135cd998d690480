// A file given to a program on its command line, opened by the program's own windows as the program wires them
// (ProgramWindows, which main() runs): the shipped demonstration recording plays to its win, a shipped
// collection opens its starting-cave dialog and starts from there, a game file of 0.9 shows the start window with
// its caves, and every file that cannot be opened gives its Czech message and then the start window.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program/program_windows.h"
#include "capture_midi_output.h"
#include "cave/collection_file.h"
#include "dialogs/qt_text.h"
#include "editions/edition.h"
#include "game/midi_synth.h"
#include "rules/random_source.h"
#include "scripted_dialogs.h"
#include "start/collection_list.h"
#include "start/frm_po_st.h"

using namespace zovuz;
using namespace zovuz::testing;

Q_DECLARE_METATYPE(const zovuz::Edition*)

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A program over scripted dialogs, working in a folder of its own with its (empty) folder of caves, and a folder
// elsewhere that the files given on the command line come from.
struct ProgramRig {
    explicit ProgramRig(const Edition& edition = Edition::current()) : edition(edition)
    {
        QDir(folder.path()).mkdir(QString::fromUtf8(edition.folderName.data(), edition.folderName.size()));
    }

    // A shipped file (below data/) copied into the other folder; its path there.
    QString shipped(const char* dataPath, const QString& name = {}) const
    {
        const QString from = QStringLiteral(ZOVUZ_DATA_DIR "/") + QString::fromLatin1(dataPath);
        const QString to = elsewhere.filePath(name.isEmpty() ? QFileInfo(from).fileName() : name);
        if (!QFile::copy(from, to))
            qFatal("cannot copy %s", qPrintable(from));
        return to;
    }

    ProgramWindows& open(const QStringList& arguments)
    {
        windows = std::make_unique<ProgramWindows>(ProgramServices{dialogs, midi, random, edition, folder.path()});
        windows->open(arguments);
        return *windows;
    }

    QString defaultFolder() const { return windows->start().defaultCollFolder(); }
    QString label(QWidget& window, const char* name) const
    {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    const Edition& edition;
    QTemporaryDir folder;
    QTemporaryDir other;
    QDir elsewhere{other.path()};
    ScriptedDialogs dialogs;
    CaptureMidiOutput output;
    MIDISynth midi{output};
    SeededRandom random{20261213};
    std::unique_ptr<ProgramWindows> windows;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void withoutAFileTheStartWindowOpens()
    {
        ProgramRig rig;
        ProgramWindows& program = rig.open({});
        QVERIFY(program.start().isVisible());
        QVERIFY(!program.hra().isVisible());
        QCOMPARE(program.start().CollFolder, rig.defaultFolder());
        QVERIFY(rig.dialogs.calls().empty());
    }

    void aRecordingPlaysToItsWin()
    {
        ProgramRig rig;
        const QString recording = rig.shipped("demo.tpr");
        ProgramWindows& program = rig.open({recording});
        Hra& hra = program.hra();
        QVERIFY(hra.isVisible());
        QVERIFY(!program.start().isVisible());
        QCOMPARE(hra.playMode(), PlayMode::Replay);
        QCOMPARE(hra.fileName(), recording);
        QCOMPARE(rig.label(hra, "lblNumb"), QStringLiteral("R"));

        // Start, and the recorded keys and draws carry the dog into the exit: the tick stops and the count-down
        // of the win runs.
        hra.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        int ticks = 0;
        while (hra.tickRunning() && ticks < 1000) {
            hra.tmrHraTimer();
            ++ticks;
        }
        // One tick for each tick line, the cave line aside.
        QFile file(recording);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(ticks, static_cast<int>(file.readAll().count("\r\n")) - 1);
        QVERIFY(hra.countdownRunning());
        QVERIFY(rig.dialogs.calls().empty());
    }

    void aCollectionOpensItsStartingCaveDialog_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("shipped");
        QTest::addColumn<QString>("name");
        QTest::newRow("a shipped collection") << &Edition::current() << "komnaty/01_vyuka.tp" << "01_vyuka.tp";
        QTest::newRow("named otherwise") << &Edition::current() << "komnaty/01_vyuka.tp" << "sada.sada";
        QTest::newRow("0.999") << &Edition::get(EditionId::V0999) << "editions/0.999/Komnaty/podzemi.tp"
                               << "podzemi.tp";
    }

    void aCollectionOpensItsStartingCaveDialog()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, shipped);
        QFETCH(QString, name);
        ProgramRig rig(*edition);
        const QString path = rig.shipped(qPrintable(shipped), name);
        ProgramWindows& program = rig.open({path});
        frmStart& start = program.start();
        frmPoSt& dialog = *start.poSt();

        QVERIFY(dialog.isVisible());
        QVERIFY(!start.isVisible());
        QVERIFY(rig.dialogs.calls().empty());
        const auto expected = readCollectionStart(path, *edition);
        QVERIFY(expected.has_value());
        QCOMPARE(dialog.Label4()->text(), fromCp1250(readCollectionName(localPath(path))));
        QCOMPARE(dialog.Label3()->text(), expected->author);
        QCOMPARE(dialog.Combo1()->count(), static_cast<int>(expected->caves.size()));
        for (int i = 0; i < dialog.Combo1()->count(); ++i) {
            QCOMPARE(dialog.Combo1()->itemText(i), expected->caves[static_cast<std::size_t>(i)].name);
            QCOMPARE(dialog.Combo1()->itemData(i).toInt(), expected->caves[static_cast<std::size_t>(i)].number);
        }
        // Its folder is listed, as if chosen with "...", with the file selected where the list holds it.
        QCOMPARE(start.CollFolder, rig.elsewhere.absolutePath());
        if (name.endsWith(QStringLiteral(".tp")))
            QCOMPARE(start.files().value(start.List1()->currentRow()), name);

        // OK starts the chosen cave of that very file.
        dialog.Command1()->click();
        QVERIFY(program.hra().isVisible());
        QCOMPARE(program.hra().fileName(), path);
        QCOMPARE(rig.label(program.hra(), "lblNumb"), QStringLiteral("1"));
    }

    void closingTheDialogLeadsToTheStartWindow()
    {
        ProgramRig rig;
        const QString path = rig.shipped("komnaty/02_cesta_do_hlubin.tp");
        ProgramWindows& program = rig.open({path});
        program.start().poSt()->reject();
        QVERIFY(program.start().isVisible());
        QCOMPARE(program.start().CollFolder, rig.elsewhere.absolutePath());
        QCOMPARE(program.start().files(), QStringList{QStringLiteral("02_cesta_do_hlubin.tp")});
    }

    void aGameFileShowsTheStartWindowWithItsCaves_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("shipped");
        QTest::newRow("0.9") << &Edition::get(EditionId::V09) << "editions/0.9/Komnaty/jeskyne.tap";
        QTest::newRow("0.99") << &Edition::get(EditionId::V099) << "editions/0.99/Komnaty/drahokamy.tp";
    }

    void aGameFileShowsTheStartWindowWithItsCaves()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, shipped);
        ProgramRig rig(*edition);
        const QString path = rig.shipped(qPrintable(shipped));
        ProgramWindows& program = rig.open({path});
        frmStart& start = program.start();
        QVERIFY(start.isVisible());
        QVERIFY(rig.dialogs.calls().empty());
        QCOMPARE(start.CollFolder, rig.elsewhere.absolutePath());
        QCOMPARE(start.files().value(start.List1()->currentRow()), QFileInfo(path).fileName());
        QVERIFY(start.Combo1()->count() > 0);

        start.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(program.hra().isVisible());
        QCOMPARE(program.hra().fileName(), path);
    }

    // Each file that cannot be opened shows the message its window gives, with the path, and then the start
    // window on the default folder. The message comes first: the start window is not yet shown behind it.
    void aFileThatCannotBeOpenedGivesItsMessage_data()
    {
        QTest::addColumn<const Edition*>("edition");
        QTest::addColumn<QString>("shipped"); // empty: the file is not there
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // %1 stands for the file's full path
        const Edition* current = &Edition::current();
        const QString unreadable = utf8("Sadu komnat ze souboru '%1' nelze přečíst.");
        const QString notACollection = utf8("Soubor '%1' neobsahuje žádnou komnatu, není to sada komnat.");
        QTest::newRow("no such collection") << current << QString() << "neni.tp" << unreadable;
        QTest::newRow("a folder") << current << QStringLiteral("<folder>") << "slozka.tp" << unreadable;
        QTest::newRow("a recording named .tp") << current << "demo.tpr" << "demo.tp" << notACollection;
        QTest::newRow("plain text") << current << "README.md" << "text.tp" << notACollection;
        QTest::newRow("a game file of 0.99") << current << "editions/0.99/Komnaty/drahokamy.tp" << "hra.tp"
                                             << notACollection;
        QTest::newRow("no such recording") << current << QString() << "neni.tpr"
                                           << utf8("Záznam se nepodařilo přečíst.");
        QTest::newRow("0.999 records nothing") << &Edition::get(EditionId::V0999) << "demo.tpr" << "demo.tpr"
                                               << notACollection;
        QTest::newRow("no such game file") << &Edition::get(EditionId::V09) << QString() << "neni.tap"
                                           << utf8("Herní soubor '%1' nelze přečíst.");
        QTest::newRow("a game file the list does not show")
            << &Edition::get(EditionId::V09) << "editions/0.9/Komnaty/jeskyne.tap" << "jeskyne.txt"
            << utf8("Herní soubor '%1' nelze přečíst.");
        QTest::newRow("a collection given to 0.99")
            << &Edition::get(EditionId::V099) << "komnaty/01_vyuka.tp" << "sada.tp"
            << utf8("Soubor '%1' neobsahuje žádnou komnatu, není to herní soubor.");
    }

    void aFileThatCannotBeOpenedGivesItsMessage()
    {
        QFETCH(const Edition*, edition);
        QFETCH(QString, shipped);
        QFETCH(QString, name);
        QFETCH(QString, message);
        ProgramRig rig(*edition);
        QString path = rig.elsewhere.filePath(name);
        if (shipped == QStringLiteral("<folder>"))
            QVERIFY(rig.elsewhere.mkdir(name));
        else if (!shipped.isEmpty())
            path = rig.shipped(qPrintable(shipped), name);

        bool startShownBehindTheMessage = true;
        rig.dialogs.whileOpen = [&](const DialogCall&) {
            startShownBehindTheMessage = rig.windows->start().isVisible();
        };
        ProgramWindows& program = rig.open({path});

        const auto messages = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(rig.dialogs.calls().size(), std::size_t{1});
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, message.contains(QStringLiteral("%1")) ? message.arg(path) : message);
        QCOMPARE(messages[0].title, QStringLiteral("Zovuz beta4"));
        QCOMPARE(messages[0].icon, MessageIcon::Error);
        QVERIFY(!startShownBehindTheMessage);
        QVERIFY(program.start().isVisible());
        QVERIFY(!program.hra().isVisible());
        QVERIFY(!program.start().poSt()->isVisible());
        QCOMPARE(program.start().CollFolder, rig.defaultFolder());
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
