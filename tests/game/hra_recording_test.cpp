// Recording a game in the window, saving it through the save dialog, and replaying it to the same end.

#include <QFile>
#include <QtTest>

#include "cave/collection_file.h"
#include "game_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

const QString LongComment = QString(46, QLatin1Char('x'));
const QString Comment = QString::fromUtf8("Pozor, tady je drahokam!");

// Plays the corridor to the exit with the record box ticked and a comment in the second tick.
void playRecordedGame(HraRig& rig)
{
    rig.hra->startGame(writeCollectionFile(rig.folder.path(), {corridor()}), 1, 0);
    static_cast<QAbstractButton*>(rig.widget("chkRec"))->click();
    rig.start();
    QTest::keyPress(rig.hra.get(), Qt::Key_Right);
    rig.tick();
    QTest::keyClick(rig.hra.get(), Qt::Key_K);
    rig.tick();
    // The comment box had the keyboard: the key counts as released and is pressed again.
    QTest::keyPress(rig.hra.get(), Qt::Key_Right);
    while (rig.hra->tickRunning())
        rig.tick();
}

} // namespace

class HraRecordingTest : public QObject {
    Q_OBJECT

private slots:
    void aRecordedGameIsSavedAndReplaysToTheSamePoints()
    {
        HraRig rig;
        const QString recording = rig.folder.filePath(QStringLiteral("hra.tpr"));
        rig.dialogs.answerInput(LongComment);
        rig.dialogs.answerInput(Comment);
        rig.dialogs.answerFile(recording);
        playRecordedGame(rig);

        QVERIFY(rig.hra->engine().won());
        const long long gamePoints = rig.hra->Body();
        QCOMPARE(gamePoints, 10);
        const long ticks = rig.hra->engine().ticks();
        QCOMPARE(ticks, 5);

        // The comment box, its refusal of 46 characters with the text offered again, then the save dialog.
        const auto inputs = rig.dialogs.calls(DialogCall::Kind::Input);
        QCOMPARE(inputs.size(), std::size_t(2));
        QCOMPARE(inputs[0].title, QString::fromUtf8("Komentář k záznamu"));
        QCOMPARE(inputs[0].text, QString::fromUtf8("Napiš komentář k současné situaci:\n (max. 45 znaků)"));
        QCOMPARE(inputs[0].defaultText, QString());
        QCOMPARE(inputs[1].defaultText, LongComment);
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].title, QString::fromUtf8("45 znaků!"));
        QCOMPARE(boxes[0].text, QString::fromUtf8("Komentář je moc dlouhý. Maximální délku jsi překročil o 1."));
        QCOMPARE(boxes[0].icon, MessageIcon::Error);

        const auto saves = rig.dialogs.calls(DialogCall::Kind::Save);
        QCOMPARE(saves.size(), std::size_t(1));
        QCOMPARE(saves[0].title, QString::fromUtf8("Uložit záznam"));
        QCOMPARE(saves[0].filters, (FileFilters{{QString::fromUtf8("Záznamy her (*.tpr)"), QStringLiteral("*.tpr")}}));
        QCOMPARE(saves[0].initialFolder, rig.folder.path());
        QCOMPARE(saves[0].defaultExtension, QStringLiteral("*.tpn"));
        QVERIFY(saves[0].options.testFlag(FileDialogOption::PromptOverwrite));
        QVERIFY(!rig.widget("Shape2")->isVisible());

        // The file: the cave line, one line per tick, the last without its separator blank, all ended by CR LF.
        const std::optional<std::string> contents = readWholeFile(recording.toStdString());
        QVERIFY(contents.has_value());
        QCOMPARE(*contents, rig.hra->engine().savedRecording());
        const QList<QByteArray> lines = QByteArray::fromStdString(*contents).split('\n');
        QCOMPARE(lines.size(), 1 + ticks + 1);
        QVERIFY(lines.back().isEmpty());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY(lines[i].endsWith('\r'));
        QVERIFY(lines[1].endsWith(" \r"));
        QVERIFY(!lines[ticks].endsWith(" \r"));

        // The replay: "R", no record box, the replay mark, points from zero.
        rig.dialogs.clear();
        rig.hra->startReplay(recording);
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("R"));
        QVERIFY(!rig.widget("chkRec")->isVisible());
        QVERIFY(rig.widget("Image2")->isVisible());
        QCOMPARE(rig.hra->Body(), 0);
        rig.start();
        rig.tick();
        QCOMPARE(rig.widget("Picture7")->palette().color(QPalette::Window).red(), 0);
        QVERIFY(rig.widget("Picture7")->palette().color(QPalette::Window).blue() > 0);
        rig.tick();
        QCOMPARE(rig.message(), Comment);
        QCOMPARE(rig.messageColour(), QColor(0, 255, 255));
        while (rig.hra->tickRunning())
            rig.tick();
        QVERIFY(rig.hra->engine().won());
        QCOMPARE(rig.hra->engine().ticks(), ticks);
        QCOMPARE(rig.hra->Body(), gamePoints);
        QVERIFY(rig.dialogs.calls().empty());

        // The countdown of a replay opens no other cave; a restart replays from the start with no points.
        while (rig.hra->countdownRunning())
            rig.hra->tmrSecondsTimer();
        QCOMPARE(rig.text("lblNumb"), QStringLiteral("R"));
        rig.hra->restart();
        QCOMPARE(rig.hra->Body(), 0);
        QVERIFY(rig.widget("Picture5")->isVisible());
        rig.start();
        while (rig.hra->tickRunning())
            rig.tick();
        QCOMPARE(rig.hra->Body(), gamePoints);
    }

    void aCancelledSaveWritesNothing()
    {
        HraRig rig;
        playRecordedGame(rig);
        QCOMPARE(rig.dialogs.calls(DialogCall::Kind::Save).size(), std::size_t(1));
        QCOMPARE(QDir(rig.folder.path()).entryList({QStringLiteral("*.tpr")}, QDir::Files).size(), 0);
    }

    void aGameWithoutTheRecordBoxIsNotSaved()
    {
        HraRig rig;
        rig.hra->startGame(writeCollectionFile(rig.folder.path(), {corridor()}), 1, 0);
        rig.start();
        QTest::keyPress(rig.hra.get(), Qt::Key_Right);
        while (rig.hra->tickRunning())
            rig.tick();
        QVERIFY(rig.hra->engine().won());
        QVERIFY(rig.dialogs.calls(DialogCall::Kind::Save).empty());
    }

    void aFailedSaveIsReportedAndKeepsTheOldFile()
    {
        HraRig rig;
        // A path whose parent is a file: the folder cannot exist.
        const QString blocker = rig.folder.filePath(QStringLiteral("soubor"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        rig.dialogs.answerFile(blocker + QStringLiteral("/hra.tpr"));
        playRecordedGame(rig);
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QVERIFY(!boxes.empty());
        QCOMPARE(boxes.back().icon, MessageIcon::Error);
        QVERIFY(boxes.back().text.startsWith(QString::fromUtf8("Záznam se nepodařilo uložit.")));
        // The win goes on to its countdown all the same.
        QVERIFY(rig.hra->countdownRunning());
    }

    void aRecordingGoneBeforeARestartEndsTheReplay()
    {
        HraRig rig;
        const QString recording = rig.folder.filePath(QStringLiteral("hra.tpr"));
        rig.dialogs.answerFile(recording);
        playRecordedGame(rig);
        rig.hra->startReplay(recording);
        rig.start();
        rig.tick(2);
        QVERIFY(QFile::remove(recording));
        rig.dialogs.clear();
        QSignalSpy ended(rig.hra.get(), &Hra::gameEnded);

        rig.hra->restart();
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QString::fromUtf8("Záznam se nepodařilo přečíst."));
        // Ended as a replay that cannot start is: nothing ticks on, and no countdown pays the seconds left.
        QCOMPARE(ended.count(), 1);
        QVERIFY(!rig.hra->isVisible());
        QVERIFY(!rig.hra->tickRunning());
        QVERIFY(!rig.hra->countdownRunning());
        QCOMPARE(rig.hra->Body(), 0);
    }

    void anUnreadableRecordingIsRefused()
    {
        HraRig rig;
        QSignalSpy ended(rig.hra.get(), &Hra::gameEnded);
        rig.hra->startReplay(rig.folder.filePath(QStringLiteral("neni.tpr")));
        const auto boxes = rig.dialogs.calls(DialogCall::Kind::Message);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].text, QString::fromUtf8("Záznam se nepodařilo přečíst."));
        QCOMPARE(ended.count(), 1);
        QVERIFY(!rig.hra->isVisible());
    }
};

QTEST_MAIN(HraRecordingTest)
#include "hra_recording_test.moc"
