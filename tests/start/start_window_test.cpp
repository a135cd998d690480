// The start window on its own: the list of collections (order, duplicates, empty and missing folders, files
// that are not collections), the choice of folder and the load step, the texts and pictures it shows, the blue
// oval behind a pressed button, the default button, the editor hook and closing the window.

#include <QSignalSpy>
#include <QtTest>

#include "start/collection_list.h"
#include "start_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

// Every slot opens a new StartRig, so folders, windows and dialog scripts never carry over between
// tests.
class StartWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Only the "c.tp", "a.tp" and "B.tp" files are listed. The .tpr and .txt files are skipped,
    // and so is the folder named f.tp.
    void listsCollectionsInFileNameOrder()
    {
        StartRig rig;
        // File names decide the order, not the collection names; letter case aside, as the file list sorts.
        writeCollection(rig.komnaty(), "c.tp", {.name = "Alfa"});
        writeCollection(rig.komnaty(), "a.tp", {.name = "Žluťoučká"});
        // The upper-case "B.tp" must sort between "a.tp" and "c.tp", which shows that the file
        // order ignores letter case.
        writeCollection(rig.komnaty(), "B.tp", {.name = "Alfa"});
        writeCollection(rig.komnaty(), "d.tpr", {.name = "Záznam, ne sada"});
        writeCollection(rig.komnaty(), "e.txt", {.name = "Text"});
        QDir(rig.komnaty()).mkdir(QStringLiteral("f.tp"));
        rig.open();

        // Two collections with the same name both appear, each for its own file.
        QCOMPARE(rig.listed(), QStringList({utf8("Žluťoučká"), utf8("Alfa"), utf8("Alfa")}));
        QCOMPARE(rig.start->files(), QStringList({"a.tp", "B.tp", "c.tp"}));
        QCOMPARE(rig.start->List1()->currentRow(), 0);
        QCOMPARE(rig.start->CollFolder, rig.komnaty());
    }

    // There are three ways to have no collection: an empty folder, a folder with only a recording,
    // or no folder at all.
    void folderWithoutCollectionsListsNothing_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("otherFile");
        QTest::newRow("empty folder") << true << QString();
        QTest::newRow("only a recording") << true << QStringLiteral("hra.tpr");
        QTest::newRow("no folder") << false << QString();
    }

    void folderWithoutCollectionsListsNothing()
    {
        QFETCH(bool, folderExists);
        QFETCH(QString, otherFile);
        StartRig rig;
        // The file is written before the folder may be removed, so in the "no folder" row nothing
        // is left to list.
        if (!otherFile.isEmpty())
            writeRawFile(rig.komnaty() + QLatin1Char('/') + otherFile, "ABC\r\n");
        if (!folderExists)
            QDir(rig.komnaty()).removeRecursively();
        rig.open();

        QCOMPARE(rig.start->List1()->count(), 0);
        // Row -1 means nothing is selected, which is what makes the Start click below do nothing.
        QCOMPARE(rig.start->List1()->currentRow(), -1);
        // Start with nothing selected does nothing.
        rig.button("Command1")->click();
        QVERIFY(rig.start->isVisible());
        QVERIFY(!rig.poSt().isVisible());
        QVERIFY(!rig.hra->isVisible());
    }

    void fileThatIsNoCollectionIsListedWithoutHarm()
    {
        StartRig rig;
        QByteArray noise;
        // The bytes follow (i * 37 + 11) % 256: i = 0 gives 11 and i = 1 gives 48. Because 37 is
        // odd, every byte value appears once in each run of 256.
        for (int i = 0; i < 4000; ++i)
            noise += static_cast<char>((i * 37 + 11) % 256);
        writeRawFile(rig.komnaty() + QStringLiteral("/a-noise.tp"), noise);
        writeRawFile(rig.komnaty() + QStringLiteral("/b-empty.tp"), QByteArray());
        writeRawFile(rig.komnaty() + QStringLiteral("/c-plain.tp"), "toto neni sada\r\n");
        writeCollection(rig.komnaty(), "d.tp", {.name = "Opravdová sada"});
        rig.open();

        // A file that is no collection still keeps its row, so rows and files stay in step.
        QCOMPARE(rig.start->files(), QStringList({"a-noise.tp", "b-empty.tp", "c-plain.tp", "d.tp"}));
        QCOMPARE(rig.listed().size(), 4);
        // The empty file is listed with an empty name.
        QCOMPARE(rig.listed()[1], QString());
        QCOMPARE(rig.listed()[3], utf8("Opravdová sada"));
    }

    void chosenFolderIsListedAndTheLoadStepReturnsToTheDefault()
    {
        StartRig rig;
        writeCollection(rig.komnaty(), "domaci.tp", {.name = "Domácí"});
        QTemporaryDir elsewhere;
        writeCollection(elsewhere.path(), "cizi.tp", {.name = "Cizí"});
        rig.open();

        // Cancelled: nothing changes.
        rig.button("Command4")->click();
        QCOMPARE(rig.start->CollFolder, rig.komnaty());
        QCOMPARE(rig.listed(), QStringList({utf8("Domácí")}));

        rig.dialogs.answerFolder(elsewhere.path());
        rig.button("Command4")->click();
        const auto asked = rig.dialogs.calls(DialogCall::Kind::Folder);
        // The count is 2 because the cancelled dialog was recorded too.
        QCOMPARE(asked.size(), std::size_t(2));
        QCOMPARE(asked.back().title, utf8("Vyber adresář, ve kterém jsou sady komnat :"));
        QCOMPARE(rig.start->CollFolder, elsewhere.path());
        QCOMPARE(rig.listed(), QStringList({utf8("Cizí")}));

        // The load step always lists the default folder again, whatever folder was chosen, and
        // selects row 0.
        rig.start->load();
        QCOMPARE(rig.start->CollFolder, rig.komnaty());
        QCOMPARE(rig.listed(), QStringList({utf8("Domácí")}));
        QCOMPARE(rig.start->List1()->currentRow(), 0);
    }

    void showsItsTextsAndPictures()
    {
        StartRig rig;
        rig.open();
        frmStart& start = *rig.start;
        QCOMPARE(start.windowTitle(), QStringLiteral("Zovuz"));
        QCOMPARE(start.size(), QSize(527, 367));
        QCOMPARE(start.palette().color(QPalette::Window), QColor(Qt::black));

        QCOMPARE(rig.label("Label1")->text(), utf8("Sady komnat :"));
        QCOMPARE(rig.label("Label1")->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The label is shown in pure red, and the list's base is dark grey behind white text.
        QCOMPARE(rig.label("Label3")->text(), utf8("0.9999 beta4"));
        QCOMPARE(rig.label("Label3")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(start.List1()->size(), QSize(226, 68));
        QCOMPARE(start.List1()->palette().color(QPalette::Base), QColor(64, 64, 64));
        QCOMPARE(start.List1()->palette().color(QPalette::Text), QColor(Qt::white));

        // Each row gives a button's caption, size and whether it is enabled. Rows marked
        // alongTheBottom must share Start's vertical position; the small "..." button is excluded
        // from that check.
        const struct {
            const char* name;
            const char* caption;
            QSize size;
            bool enabled;
            bool alongTheBottom;
        } buttons[] = {
            {"Command4", "...", QSize(25, 20), true, false},
            {"Command3", "Přehrát záznam", QSize(67, 42), true, true},
            {"Command1", "Start", QSize(67, 42), true, true},
            {"Command2", "Editor", QSize(67, 42), true, true},
            {"Command5", "?", QSize(42, 42), true, true},
        };
        for (const auto& expected : buttons) {
            const QPushButton* button = rig.button(expected.name);
            QVERIFY2(button != nullptr, expected.name);
            QCOMPARE(button->text(), utf8(expected.caption));
            QCOMPARE(button->size(), expected.size);
            QCOMPARE(button->isEnabled(), expected.enabled);
            if (expected.alongTheBottom)
                QCOMPARE(button->y(), rig.button("Command1")->y());
        }
        QVERIFY(rig.button("Command1")->font().bold());
        // Start stands out by a bold font in a larger pixel size than Editor's.
        QVERIFY(rig.button("Command1")->font().pixelSize() > rig.button("Command2")->font().pixelSize());

        // The banner names the game's web address; every picture was drawn.
        QCOMPARE(rig.label("Image1")->toolTip(), QStringLiteral("https://zovuz.cz/"));
        for (const char* picture : {"Image1", "Image2", "Image3", "Image4", "Image5"}) {
            const QLabel* label = rig.label(picture);
            // Every picture label must exist and hold a pixmap.
            QVERIFY2(label != nullptr && !label->pixmap().isNull(), picture);
        }
        // The large picture fills the right half.
        const QRect right = rig.label("Image2")->geometry();
        // QRect::right() is left + width - 1, so an edge flush with the window is width - 1. The
        // width check uses integer division: for a 527-pixel window it needs at least 237.
        QCOMPARE(right.right(), start.width() - 1);
        QCOMPARE(right.height(), start.height());
        QVERIFY(right.width() >= start.width() * 45 / 100);
    }

    void blueOvalStandsBehindThePressedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Start") << QStringLiteral("Command1");
        QTest::newRow("Editor") << QStringLiteral("Command2");
        QTest::newRow("Přehrát záznam") << QStringLiteral("Command3");
    }

    void blueOvalStandsBehindThePressedButton()
    {
        QFETCH(QString, button);
        StartRig rig;
        rig.open();
        QWidget* oval = rig.start->Shape1();
        QCOMPARE(oval->size(), QSize(101, 81));
        // When idle, the oval is parked wholly off the window's left edge.
        QVERIFY(oval->geometry().right() < 0);

        // Pressed and released outside the button, so that the click does nothing else.
        QPushButton* pressed = rig.button(button.toLatin1().constData());
        QTest::mousePress(pressed, Qt::LeftButton);
        // The 17-pixel offset centres the 101-pixel oval on a 67-pixel button: (101 - 67) / 2 =
        // 17.
        QCOMPARE(oval->x(), pressed->x() - 17);
        // Centred on the button's row: an 81-pixel oval behind a 42-pixel button is off by half a pixel.
        QVERIFY(qAbs(oval->geometry().center().y() - pressed->geometry().center().y()) <= 1);
        QVERIFY(oval->isVisibleTo(rig.start.get()));
        // Releasing at (-50, -50), outside the button, cancels the click. The oval returns
        // off-window, and no dialog or starting-cave window opens.
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(-50, -50));
        QVERIFY(oval->geometry().right() < 0);
        QVERIFY(rig.dialogs.calls().empty());
        QVERIFY(!rig.poSt().isVisible());
    }

    void enterPressesStartUnlessAnotherButtonHasTheFocus()
    {
        StartRig rig;
        writeCollection(rig.komnaty(), "sada.tp", {});
        rig.open();
        rig.button("Command3")->setFocus();
        // With focus on a button, Return activates that button, so the replay's open dialog is
        // asked for exactly once.
        QTest::keyClick(rig.button("Command3"), Qt::Key_Return);
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Open).size(), std::size_t(1));
        QVERIFY(!rig.poSt().isVisible());

        rig.start->List1()->setFocus();
        // With focus on the list, Return goes to the default button, Start, which opens the
        // starting-cave dialog.
        QTest::keyClick(rig.start->List1(), Qt::Key_Return);
        QVERIFY(rig.poSt().isVisible());
        QVERIFY(!rig.start->isVisible());
    }

    void editorButtonUsesTheHookOnceThereIsOne()
    {
        StartRig rig;
        rig.open();
        // Before a hook is set, Editor leaves the start window shown.
        rig.button("Command2")->click();
        QVERIFY(rig.start->isVisible());

        int opened = 0;
        rig.start->setEditorOpener([&] {
            ++opened;
            // This check runs inside the hook, so it proves the start window is hidden before the
            // hook is called.
            QVERIFY(!rig.start->isVisible());
        });
        rig.button("Command2")->click();
        QCOMPARE(opened, 1);
        QVERIFY(!rig.start->isVisible());
    }

    void helpButtonOpensWhatItIsGivenAndLeavesTheStartWindowShown()
    {
        StartRig rig;
        rig.open();
        int opened = 0;
        rig.start->setHelpOpener([&] { ++opened; });
        // A real mouse click is sent; the help hook runs once and the start window stays shown.
        QTest::mouseClick(rig.button("Command5"), Qt::LeftButton);
        QCOMPARE(opened, 1);
        QVERIFY(rig.start->isVisible());
    }

    void closingTheWindowClosesTheDrumsAndEndsTheProgram()
    {
        StartRig rig;
        rig.open();
        // The MIDI device is opened first so that closing the window has something to close, and
        // the close is counted once on the capturing output.
        rig.midi.OpenMidi();
        QSignalSpy ended(rig.start.get(), &frmStart::programEndRequested);
        rig.start->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!rig.midi.isOpen());
        QCOMPARE(rig.output.closes(), 1);
    }
};

// The .moc include is needed for the Q_OBJECT test class declared in this .cpp file.
QTEST_MAIN(StartWindowTest)
#include "start_window_test.moc"
