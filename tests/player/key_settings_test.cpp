// The key settings file: the player's keys kept and read back, damaged files, and the keys of key events.

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <sstream>

#include "player/qt_keys.h"

using namespace zovuz;

namespace {

// Starts from the default table and changes six inputs, indexed by their GameInput value. The
// changes include rows with several keys, a keypad 0 carrying Qt::KeypadModifier in the key value,
// and Shift moved over to Comment.
KeyBindings::Table custom()
{
    KeyBindings::Table table = defaultKeyTable();
    table[static_cast<std::size_t>(GameInput::Left)] = {Qt::Key_A, Qt::Key_Left};
    table[static_cast<std::size_t>(GameInput::Up)] = {Qt::Key_W};
    table[static_cast<std::size_t>(GameInput::Act)] = {Qt::Key_Control, (int(Qt::Key_0) | int(Qt::KeypadModifier))};
    table[static_cast<std::size_t>(GameInput::NextDog)] = {Qt::Key_Space};
    table[static_cast<std::size_t>(GameInput::Pause)] = {Qt::Key_F5};
    table[static_cast<std::size_t>(GameInput::Comment)] = {Qt::Key_Comma, Qt::Key_Shift};
    return table;
}

} // namespace

class KeySettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Loading into fresh bindings gives back exactly the saved table without a message. Saving the
    // defaults and loading them over the custom table gives the defaults back.
    void keysAreKeptAndReadBack()
    {
        QTemporaryDir dir;
        // The folder of the file is made when the first keys are saved.
        KeySettings settings(dir.filePath(QStringLiteral("config/zovuz/zovuz.ini")));
        KeyBindings keys = makeKeyBindings();
        QVERIFY(!keys.setTable(custom()));
        QVERIFY(settings.save(keys));

        KeyBindings read = makeKeyBindings();
        std::ostringstream errors;
        settings.load(read, errors);
        QVERIFY(read.table() == custom());
        QVERIFY(errors.str().empty());

        // And the defaults again.
        keys.restoreDefaults();
        QVERIFY(settings.save(keys));
        settings.load(read, errors);
        QVERIFY(read.isDefault());
        QVERIFY(errors.str().empty());
    }

    void noFileGivesTheDefaultsSilently()
    {
        QTemporaryDir dir;
        KeyBindings keys = makeKeyBindings();
        QVERIFY(!keys.setTable(custom()));
        std::ostringstream errors;
        // With no file, load still resets the custom table to the defaults, and it writes nothing
        // to the error stream.
        KeySettings(dir.filePath(QStringLiteral("zovuz.ini"))).load(keys, errors);
        QVERIFY(keys.isDefault());
        QVERIFY(errors.str().empty());
    }

    void damagedFileGivesTheDefaultsAndOneLine_data()
    {
        QTest::addColumn<QByteArray>("contents");
        // Valid lines for every input except left, so each row below damages only the left entry
        // or leaves it out.
        const QByteArray others = "up=Up\nright=Right\ndown=Down\nact=Shift\nnext_dog=Tab\npause=P\ncomment=K\n";
        QTest::newRow("a key without a name") << QByteArray("[klavesy]\nleft=Nesmysl\n" + others);
        QTest::newRow("a key with a modifier") << QByteArray("[klavesy]\nleft=Ctrl+A\n" + others);
        QTest::newRow("two inputs on one key") << QByteArray("[klavesy]\nleft=Up\n" + others);
        QTest::newRow("a reserved key") << QByteArray("[klavesy]\nleft=Esc\n" + others);
        QTest::newRow("an input missing") << QByteArray("[klavesy]\n" + others);
        QTest::newRow("an input without keys") << QByteArray("[klavesy]\nleft=\n" + others);
    }

    // Whatever the damage, load falls back to the defaults and writes exactly one line that
    // contains the file's path.
    void damagedFileGivesTheDefaultsAndOneLine()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zovuz.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();

        KeyBindings keys = makeKeyBindings();
        QVERIFY(!keys.setTable(custom()));
        std::ostringstream errors;
        KeySettings(path).load(keys, errors);
        QVERIFY(keys.isDefault());
        const std::string said = errors.str();
        QCOMPARE(std::count(said.begin(), said.end(), '\n'), 1);
        QVERIFY(said.find(path.toStdString()) != std::string::npos);
    }

    void keyEventsGiveTheKeysThePlayerMeans_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("arrow") << int(Qt::Key_Left) << false << int(Qt::Key_Left) << QStringLiteral("Šipka vlevo");
        // The keypad's arrows (Num Lock off) are the cursor block's keys, as they always were in the game.
        QTest::newRow("keypad arrow") << int(Qt::Key_Left) << true << int(Qt::Key_Left)
                                      << QStringLiteral("Šipka vlevo");
        // A keypad digit keeps the KeypadModifier bit in its key value and is named "Num 5", while
        // a keypad arrow loses the bit. Backtab, which is what Shift+Tab sends, becomes Tab.
        QTest::newRow("keypad digit") << int(Qt::Key_5) << true << int((int(Qt::Key_5) | int(Qt::KeypadModifier)))
                                      << QStringLiteral("Num 5");
        QTest::newRow("digit") << int(Qt::Key_5) << false << int(Qt::Key_5) << QStringLiteral("5");
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << false << int(Qt::Key_Tab) << QStringLiteral("Tab");
        QTest::newRow("space") << int(Qt::Key_Space) << false << int(Qt::Key_Space) << QStringLiteral("Mezerník");
        QTest::newRow("letter") << int(Qt::Key_A) << false << int(Qt::Key_A) << QStringLiteral("A");
    }

    void keyEventsGiveTheKeysThePlayerMeans()
    {
        QFETCH(int, qtKey);
        QFETCH(bool, keypad);
        QFETCH(int, key);
        QFETCH(QString, name);
        // The keypad modifier is set only for the rows marked keypad; keyOf and keyName are then
        // checked against the expected key and name.
        const QKeyEvent event(QEvent::KeyPress, qtKey, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(keyOf(event), key);
        QCOMPARE(keyName(key), name);
    }
};

QTEST_MAIN(KeySettingsTest)
#include "key_settings_test.moc"
