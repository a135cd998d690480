// The cave editor as edition 0.999 has it: the palette of its 13 letters, the one colour button, no menu bar but
// the button "Vlastnosti", no slime box, "po odemknutí" and the test button "T"; and its cave line, without the
// slime character, through the editor unchanged.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "cave/cave_line.h"
#include "cave_editor/frm_formality.h"
#include "cave_editor/palette_widgets.h"
#include "cave_editor/property_strip.h"
#include "editor_rig.h"

using namespace zovuz;
using namespace zovuz::testing;

namespace {

const Edition& edition0999 = Edition::get(EditionId::V0999);

QStringList labelsOf(const QWidget* widget)
{
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class EditionEditorTest : public QObject {
    Q_OBJECT

private slots:
    void paletteHoldsTheThirteenLettersOfTheEdition()
    {
        EditorRig rig(edition0999);
        rig.open(NewCaveLine(false));
        std::vector<std::pair<int, char>> shown; // left edge, letter
        for (int entry = 0; entry < PaletteSize; ++entry)
            if (PaletteImage* image = rig.editor->paletteImage(entry))
                shown.push_back({image->x(), rig.editor->model().letterOf(entry)});
        std::sort(shown.begin(), shown.end());
        QString letters;
        for (const auto& [left, letter] : shown)
            letters += QLatin1Char(letter);
        QCOMPARE(letters, QStringLiteral(".;DRXWTKMFBA1"));
        // The row closes up: no gaps where the missing entries stood.
        QCOMPARE(shown.front().first, 4);
        QCOMPARE(shown.back().first, 390);
        // A missing entry cannot be chosen.
        CaveEditModel model(edition0999);
        QVERIFY(!model.choose(Entry::Slime, Buttons::Left));
        QVERIFY(!model.choose(Entry::GrowingWall, Buttons::Left));
        QVERIFY(model.choose(Entry::MagicStone, Buttons::Left));
    }

    void onlyTheDogHasAColourButton()
    {
        EditorRig rig(edition0999);
        rig.open(NewCaveLine(false));
        const auto button = [&](const char* name) {
            return rig.editor->findChild<QPushButton*>(QString::fromLatin1(name));
        };
        QVERIFY(button("Command2")->isVisible());
        for (const char* facingOrWall : {"Command1", "Command5", "Command6"})
            QVERIFY2(!button(facingOrWall)->isVisible(), facingOrWall);
        // It stands above the dog, wherever the dog stands in the row.
        QCOMPARE(button("Command2")->x(), rig.editor->paletteImage(Entry::Dog)->x());
        button("Command2")->click();
        QTRY_VERIFY(rig.editor->PesMenu()->isVisible());
        rig.editor->PesMenu()->hide();
    }

    void propertiesButtonInPlaceOfTheMenuBar()
    {
        EditorRig rig(edition0999);
        rig.open(NewCaveLine(false));
        QVERIFY(rig.editor->menuWidget() == nullptr);
        QPushButton* vlastnosti = rig.editor->propertiesButton();
        QVERIFY(vlastnosti != nullptr);
        QCOMPARE(vlastnosti->text(), QStringLiteral("Vlastnosti"));
        QVERIFY(vlastnosti->isVisible());

        frmFormality* dialog = rig.editor->formalityDialog();
        bool opened = false;
        QTimer::singleShot(0, dialog, [&] {
            opened = QApplication::activeModalWidget() == dialog;
            dialog->reject();
        });
        vlastnosti->click();
        QVERIFY(opened);
    }

    void stripHasNoSlimeBoxAndItsOwnCaption()
    {
        EditorRig rig(edition0999);
        rig.open(NewCaveLine(false));
        QVERIFY(!rig.editor->propertyStrip()->box(PropertyBox::SlPerm)->isVisible());
        QVERIFY(rig.editor->propertyStrip()->box(PropertyBox::MW)->isVisible());
        const QStringList captions = labelsOf(rig.editor->propertyStrip());
        QVERIFY(captions.contains(QString::fromUtf8("po odemknutí")));
        QVERIFY(!captions.contains(QString::fromUtf8("po otevření")));
        QCOMPARE(rig.editor->testButton()->text(), QStringLiteral("T"));
    }

    void caveLineWithoutSlimeComesBackAsItWent()
    {
        EditorRig rig(edition0999);
        CaveRecord cave = newCaveRecord();
        cave.Name = "Stara";
        cave.setCell(3, 4, 'A');
        cave.setCell(5, 6, 'K');
        cave.TimeLimit = 123;
        const std::string line = CaveToLine(cave, false);
        QVERIFY(line.starts_with("FStara"));
        rig.open(line);
        QCOMPARE(rig.editor->caveLine(), line);
        QCOMPARE(rig.editor->propertyStrip()->box(PropertyBox::Cas)->text(), QStringLiteral("123"));
        rig.dialogs.answerMessage(MessageAnswer::Yes);
        QVERIFY(rig.editor->Zavrit());
        QCOMPARE(rig.handBack.lines, std::vector<std::string>{line});
        // The edition's new cave is 635 characters long and begins with the length of its name.
        QCOMPARE(NewCaveLine(false).size(), std::size_t(635));
    }
};

QTEST_MAIN(EditionEditorTest)
#include "edition_editor_test.moc"
