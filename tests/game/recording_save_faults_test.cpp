// "Uložit záznam" at the end of a recorded game, on a full disk and killed half-way: an older recording of that
// name stays as it was, and a full disk is told in a Czech box. The game runs in a child process limited to small
// files, which stops root as well (CI runs as root).

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "game_fixture.h"
#include "limited_child.h"

using namespace zovuz;
using namespace zovuz::testing;

Q_DECLARE_METATYPE(zovuz::testing::OverTheLimit)

namespace {

const QByteArray OldRecording = "an older recording, kept whole\n";

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class RecordingSaveFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void anOlderRecordingStaysWhole_data()
    {
        QTest::addColumn<OverTheLimit>("overTheLimit");
        QTest::newRow("full disk") << OverTheLimit::WriteFails;
        QTest::newRow("killed half-way") << OverTheLimit::ProcessKilled;
    }

    void anOlderRecordingStaysWhole()
    {
        QFETCH(OverTheLimit, overTheLimit);
        HraRig rig;
        const QString recording = rig.folder.filePath(QStringLiteral("hra.tpr"));
        QFile old(recording);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(OldRecording) == OldRecording.size());
        old.close();
        rig.dialogs.answerFile(recording);
        const QString collection = writeCollectionFile(rig.folder.path(), {corridor()});

        // The game is won, and its recording saved, past a limit of 64 bytes (its cave line alone is longer).
        const ChildEnd end = runWithFileSizeLimit(64, overTheLimit, [&] {
            rig.hra->startGame(collection, 1, 0);
            static_cast<QAbstractButton*>(rig.widget("chkRec"))->click();
            rig.start();
            QTest::keyPress(rig.hra.get(), Qt::Key_Right);
            for (int tick = 0; rig.hra->tickRunning() && tick < 200; ++tick)
                rig.tick();
            QString shown = rig.hra->engine().won() ? QStringLiteral("won\n") : QStringLiteral("not won\n");
            for (const DialogCall& call : rig.dialogs.calls(DialogCall::Kind::Message))
                if (call.icon == MessageIcon::Error)
                    shown += call.text + QLatin1Char('\n');
            return shown.toStdString();
        });

        if (overTheLimit == OverTheLimit::WriteFails) {
            QVERIFY(end.finished);
            QCOMPARE(QString::fromStdString(end.report),
                     QStringLiteral("won\nZáznam se nepodařilo uložit.\nNa disku není dost místa.\n"));
            QCOMPARE(QDir(rig.folder.path()).entryList({QStringLiteral("hra.tpr*")}, QDir::Files),
                     QStringList{QStringLiteral("hra.tpr")});
        } else {
            QCOMPARE(end.killedBy, SIGKILL);
        }
        QCOMPARE(contents(recording), OldRecording);
    }
};

QTEST_MAIN(RecordingSaveFaultsTest)
#include "recording_save_faults_test.moc"
