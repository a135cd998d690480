// "Uložit" of the collection editor on a full disk, and killed half-way through: the collection file on disk stays
// as it was; a full disk is told in a Czech box, and the editor keeps the collection with its changed mark. Each
// save runs in a child process limited to small files, which stops root as well (CI runs as root).

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "cave/cave_line.h"
#include "cave/collection_file.h"
#include "collection_editor/frm_sada.h"
#include "limited_child.h"
#include "scripted_dialogs.h"

using namespace zovuz;
using namespace zovuz::testing;

Q_DECLARE_METATYPE(zovuz::testing::OverTheLimit)

namespace {

std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// What the editor showed after the save, as one text the child process hands back.
std::string afterTheSave(const ScriptedDialogs& dialogs, const frmSada& sada)
{
    QString shown;
    for (const DialogCall& call : dialogs.calls(DialogCall::Kind::Message))
        shown += call.title + QStringLiteral(": ") + call.text + QStringLiteral(" [") +
                 (call.icon == MessageIcon::Error ? QStringLiteral("error") : QStringLiteral("other")) +
                 QStringLiteral("]\n");
    shown += sada.changedMark()->isChecked() ? QStringLiteral("changed") : QStringLiteral("saved");
    return shown.toStdString();
}

} // namespace

class SaveFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void theOldCollectionStaysWhole_data()
    {
        QTest::addColumn<OverTheLimit>("overTheLimit");
        QTest::newRow("full disk") << OverTheLimit::WriteFails;
        QTest::newRow("killed half-way") << OverTheLimit::ProcessKilled;
    }

    void theOldCollectionStaysWhole()
    {
        QFETCH(OverTheLimit, overTheLimit);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sada.tp"));
        Collection old = newCollection();
        old.caveCount = 2;
        old.caves[2] = old.caves[1];
        QVERIFY(writeCollection(localPath(path), old));
        const auto before = readWholeFile(localPath(path));

        // The collection open in the editor, grown by three caves: far past the child's limit of 1 KiB.
        ScriptedDialogs dialogs;
        frmSada sada(dialogs, folder.path(), Edition::current());
        sada.show();
        QVERIFY(sada.openFile(path));
        for (int n = 0; n < 3; ++n)
            sada.addNewCave();
        QVERIFY(sada.changedMark()->isChecked());

        const ChildEnd end = runWithFileSizeLimit(1024, overTheLimit, [&] {
            sada.action(SadaCommand::Ulozit)->trigger();
            return afterTheSave(dialogs, sada);
        });

        if (overTheLimit == OverTheLimit::WriteFails) {
            QVERIFY(end.finished);
            QCOMPARE(QString::fromStdString(end.report),
                     QStringLiteral("Zovuz beta4: Sadu komnat se nepodařilo uložit do souboru '") + path +
                         QStringLiteral("'.\nNa disku není dost místa. [error]\nchanged"));
            // Nothing is left of the attempt.
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("sada.tp")});
        } else {
            QCOMPARE(end.killedBy, SIGKILL);
            QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.tp")}, QDir::Files),
                     QStringList{QStringLiteral("sada.tp")});
        }
        QCOMPARE(readWholeFile(localPath(path)), before);
        const auto back = readCollection(localPath(path));
        QVERIFY(back.has_value());
        QCOMPARE(back->caveCount, 2);
    }
};

QTEST_MAIN(SaveFaultsTest)
#include "save_faults_test.moc"
