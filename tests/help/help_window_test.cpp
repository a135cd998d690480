// The help window "Nápověda" and its page "Ovládání", with real widgets and a real settings file.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include "player/help_texts.h"
#include "help/help_window.h"
#include "help/key_settings_page.h"
#include "player/qt_keys.h"
#include "scripted_dialogs.h"

using namespace zovuz;
using zovuz::testing::DialogCall;
using zovuz::testing::ScriptedDialogs;

namespace {

// Builds a help window on real widgets, over a settings file in a fresh temporary folder. Members
// are initialised in declaration order: the folder exists before settings takes a path in it, the
// bindings exist before the window that edits them, and the window exists before page binds to its
// key settings page.
struct HelpRig {
    QTemporaryDir dir;
    KeySettings settings{dir.filePath(QStringLiteral("zovuz/zovuz.ini"))};
    KeyBindings bindings = makeKeyBindings();
    ScriptedDialogs dialogs;
    HelpWindow window{bindings, settings, dialogs};
    KeySettingsPage& page = *window.keySettings();

    // Shows the page "Ovládání" before any test clicks its buttons or presses keys on it.
    HelpRig() { window.showKeySettings(); }

    // What the settings file gives a program that starts now.
    KeyBindings saved() const
    {
        // Loads into a fresh default table, so an input missing from the file reads as its
        // default. The load's error messages are collected and dropped.
        KeyBindings read = makeKeyBindings();
        std::ostringstream errors;
        settings.load(read, errors);
        return read;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent straight to the page widget, whichever widget has focus.
        QTest::keyClick(&page, key, modifiers);
    }
};

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void changedKeyStandsAloneAndIsSaved()
    {
        HelpRig rig;
        // The default Act keys, as the page lists them before anything changes.
        QCOMPARE(rig.page.keysLabel(GameInput::Act)->text(), QStringLiteral("Shift, Ctrl, Mezerník"));
        rig.page.changeButton(GameInput::Left)->click();
        QVERIFY(rig.page.waitingForKey());
        rig.press(Qt::Key_A);
        QVERIFY(!rig.page.waitingForKey());
        QCOMPARE(rig.page.keysLabel(GameInput::Left)->text(), QStringLiteral("A"));
        // Change replaces every key of the input with the single key pressed, and the file already
        // holds the new table with no separate save step.
        QVERIFY(rig.bindings.keys(GameInput::Left) == KeyBindings::Keys{Qt::Key_A});
        QVERIFY(rig.saved().table() == rig.bindings.table());
        // A key free of conflicts brings up no dialog at all.
        QVERIFY(rig.dialogs.calls().empty());
    }

    void addedKeyJoinsTheOthers()
    {
        HelpRig rig;
        // Add keeps the keys the input already has, Tab by default, and appends the one pressed.
        rig.page.addButton(GameInput::NextDog)->click();
        // Tab moves no focus while a key is awaited; the key taken is a keypad digit's neighbour, Num 0.
        rig.press(Qt::Key_0, Qt::KeypadModifier);
        QCOMPARE(rig.page.keysLabel(GameInput::NextDog)->text(), QStringLiteral("Tab, Num 0"));
        // A keypad key is stored as its code with KeypadModifier OR'd in, which tells Num 0 apart
        // from the main row's 0.
        QVERIFY(rig.saved().keys(GameInput::NextDog) == (KeyBindings::Keys{Qt::Key_Tab, (int(Qt::Key_0) | int(Qt::KeypadModifier))}));
    }

    void conflictsAreRefusedWithAMessage_data()
    {
        // Each row packs the keypad modifier into the key column. The third column is a piece of
        // text the refusal message must contain.
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("says");
        QTest::newRow("taken by another input") << int(GameInput::Pause) << int(Qt::Key_Up) << QStringLiteral("Nahoru");
        QTest::newRow("the map's key") << int(GameInput::Pause) << int(Qt::Key_M) << QStringLiteral("jiný úkol");
        QTest::newRow("a dog's keypad digit") << int(GameInput::Left) << int((int(Qt::Key_3) | int(Qt::KeypadModifier)))
                                             << QStringLiteral("Num 3");
    }

    void conflictsAreRefusedWithAMessage()
    {
        QFETCH(int, input);
        QFETCH(int, key);
        QFETCH(QString, says);
        HelpRig rig;
        const KeyBindings::Table before = rig.bindings.table();
        rig.page.changeButton(static_cast<GameInput>(input))->click();
        // Splits the packed value: Key_3 | KeypadModifier is pressed as Key_3 with the keypad
        // modifier, while a plain Key_Up is pressed with none.
        rig.press(static_cast<Qt::Key>(key & ~Qt::KeypadModifier),
                  (key & Qt::KeypadModifier) ? Qt::KeypadModifier : Qt::NoModifier);
        const std::vector<DialogCall> messages = rig.dialogs.calls(DialogCall::Kind::Message);
        // Exactly one message dialog, carrying the page's title.
        QCOMPARE(messages.size(), std::size_t(1));
        QVERIFY2(messages[0].text.contains(says), qPrintable(messages[0].text));
        QCOMPARE(messages[0].title, QStringLiteral("Ovládání"));
        // A refused key leaves the whole table as it was, and no settings file gets written.
        QVERIFY(rig.bindings.table() == before);
        QVERIFY(!QFile::exists(rig.settings.file()));
    }

    void escapeStopsWaitingAndChangesNothing()
    {
        HelpRig rig;
        rig.page.changeButton(GameInput::Pause)->click();
        rig.press(Qt::Key_Escape);
        QVERIFY(!rig.page.waitingForKey());
        // Escape ends the wait and is not itself bound, so the table stays at its defaults.
        QVERIFY(rig.bindings.isDefault());
        QVERIFY(rig.dialogs.calls().empty());
    }

    void defaultsComeBackAndAreSaved()
    {
        HelpRig rig;
        rig.page.changeButton(GameInput::Act)->click();
        rig.press(Qt::Key_J);
        // The change reached the file at once. The defaults button must then reset both the
        // bindings in memory and the file.
        QVERIFY(!rig.saved().isDefault());
        rig.page.defaultsButton()->click();
        QVERIFY(rig.bindings.isDefault());
        QVERIFY(rig.saved().isDefault());
        QCOMPARE(rig.page.keysLabel(GameInput::Act)->text(), QStringLiteral("Shift, Ctrl, Mezerník"));
    }

    void theHowToPlayPageNamesThePlayersKeys()
    {
        HelpRig rig;
        auto* keys = rig.window.findChild<QLabel*>(QStringLiteral("playKeys"));
        QVERIFY(keys != nullptr);
        // The how-to-play text follows the bindings live: rebinding Pause to F5 changes the label
        // with the window still open.
        QVERIFY(keys->text().contains(QStringLiteral("Pauza: P")));
        rig.page.changeButton(GameInput::Pause)->click();
        rig.press(Qt::Key_F5);
        QVERIFY2(keys->text().contains(QStringLiteral("Pauza: F5")), qPrintable(keys->text()));
    }

    void everyObjectIsShownWithItsPicture()
    {
        HelpRig rig;
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("Nápověda"));
        QStringList tabs;
        for (int i = 0; i < rig.window.pages()->count(); ++i)
            tabs << rig.window.pages()->tabText(i);
        QCOMPARE(tabs, (QStringList{QStringLiteral("Jak hrát"), QStringLiteral("Předměty"), QStringLiteral("Ovládání")}));
        // The second tab, "Předměty"; each of its labels holds either a picture or a text.
        QWidget* objects = rig.window.pages()->widget(1);
        int pictures = 0;
        QStringList texts;
        for (const QLabel* label : objects->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                ++pictures;
                // Drawn, not left blank: a picture has more than one colour.
                const QImage image = label->pixmap().toImage();
                // Compares the centre and a quarter point with the corner, so a pixmap of one
                // colour fails both.
                QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != image.pixel(0, 0)
                        || image.pixel(image.width() / 4, image.height() / 4) != image.pixel(0, 0));
            } else {
                texts << label->text();
            }
        }
        // One picture for each object described, and each object's name in bold in exactly one
        // text label.
        QCOMPARE(pictures, int(objectHelp().size()));
        for (const ObjectHelp& object : objectHelp())
            QCOMPARE(texts.filter(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(object.name.data(), qsizetype(object.name.size())))).size(), 1);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
