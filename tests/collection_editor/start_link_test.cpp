// The start window and the collection editor together: "Editor" opens a new collection, a collection saved into
// the default folder is listed once "Zavřít" has brought the start window back, and the folder chosen with "..."
// gives way to the default one.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "app/program/start_window_link.h"
#include "collection_editor/frm_sada.h"
#include "start_fixture.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

QStringList entriesOf(const frmSada& sada)
{
    QStringList entries;
    for (int row = 0; row < sada.caveList()->count(); ++row)
        entries << sada.caveList()->item(row)->text();
    return entries;
}

} // namespace

class StartLinkTest : public QObject {
    Q_OBJECT

private slots:
    void editorOpensANewCollectionAndZavritListsTheDefaultFolderAgain()
    {
        StartRig rig;
        writeCollection(rig.komnaty(), QStringLiteral("a.tp"), CollectionSketch{"Stará sada"});
        QTemporaryDir other;
        writeCollection(other.path(), QStringLiteral("b.tp"), CollectionSketch{"Jiná sada"});
        rig.open();
        frmSada sada(rig.dialogs, rig.start->defaultCollFolder(), Edition::current());
        connectStartWindow(*rig.start, sada);

        rig.dialogs.answerFolder(other.path());
        rig.button("Command4")->click();
        QCOMPARE(rig.listed(), QStringList{utf8("Jiná sada")});

        rig.button("Command2")->click();
        QVERIFY(!rig.start->isVisible());
        QVERIFY(sada.isVisible());
        QCOMPARE(entriesOf(sada), QStringList{utf8("01 - Nepojmenovaná")});

        // A collection of two caves, saved into the default folder.
        sada.addNewCave();
        sada.nameBox()->selectAll();
        QTest::keyClicks(sada.nameBox(), QStringLiteral("Moje sada"));
        rig.dialogs.answerFile(rig.komnaty() + QStringLiteral("/moje.tp"));
        sada.saveCollection();
        QVERIFY(!sada.changedMark()->isChecked());

        sada.action(SadaCommand::Zavrit)->trigger();
        QVERIFY(!sada.isVisible());
        QVERIFY(rig.start->isVisible());
        QCOMPARE(rig.start->CollFolder, rig.start->defaultCollFolder());
        QCOMPARE(rig.listed(), (QStringList{utf8("Stará sada"), utf8("Moje sada")}));

        // "Editor" again starts from a new collection, not from the one saved.
        rig.button("Command2")->click();
        QVERIFY(sada.isVisible());
        QCOMPARE(entriesOf(sada), QStringList{utf8("01 - Nepojmenovaná")});
        QCOMPARE(sada.nameBox()->text(), utf8("Nepojmenovaná sada"));
        QVERIFY(sada.model().CollPath().empty());
    }

    void zavritAnsweredStornoKeepsTheStartWindowHidden()
    {
        StartRig rig;
        rig.open();
        frmSada sada(rig.dialogs, rig.start->defaultCollFolder(), Edition::current());
        connectStartWindow(*rig.start, sada);
        rig.button("Command2")->click();
        sada.addNewCave();

        rig.dialogs.answerMessage(MessageAnswer::Cancel);
        sada.close();
        QVERIFY(sada.isVisible());
        QVERIFY(!rig.start->isVisible());
        QCOMPARE(sada.model().CaveCount(), 2);
    }
};

QTEST_MAIN(StartLinkTest)
#include "start_link_test.moc"
