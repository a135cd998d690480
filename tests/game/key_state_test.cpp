// The polled keyboard fed from Qt key events: the codes the game reads, and "down now or pressed since the last
// query".

#include <QKeyEvent>
#include <QtTest>

#include "game/qt_key_state.h"

using namespace zovuz;

namespace {

// Builds a key press with no text; the modifiers let a row mark the key as coming from the keypad,
// and autoRepeat marks it as a repeat sent by the desktop.
QKeyEvent press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
}

QKeyEvent release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    return QKeyEvent(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
}

} // namespace

class KeyStateTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a Qt key, with or without the keypad modifier, and the code the game should
    // read for it. The same Qt key can give two codes: Key_1 gives 49 alone but 97 with the keypad
    // modifier. Keypad keys that arrive as navigation keys map like the plain ones, Left to 37
    // either way. Backtab shares Tab's 9, and a key with no mapping gives 0.
    void virtualKeyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::newRow("left") << int(Qt::Key_Left) << false << 37;
        QTest::newRow("up") << int(Qt::Key_Up) << false << 38;
        QTest::newRow("right") << int(Qt::Key_Right) << false << 39;
        QTest::newRow("down") << int(Qt::Key_Down) << false << 40;
        QTest::newRow("shift") << int(Qt::Key_Shift) << false << 16;
        QTest::newRow("ctrl") << int(Qt::Key_Control) << false << 17;
        QTest::newRow("space") << int(Qt::Key_Space) << false << 32;
        QTest::newRow("tab") << int(Qt::Key_Tab) << false << 9;
        QTest::newRow("shift tab") << int(Qt::Key_Backtab) << false << 9;
        QTest::newRow("P") << int(Qt::Key_P) << false << 80;
        QTest::newRow("K") << int(Qt::Key_K) << false << 75;
        QTest::newRow("digit 1 above the letters") << int(Qt::Key_1) << false << 49;
        QTest::newRow("keypad 1, Num Lock on") << int(Qt::Key_1) << true << 97;
        QTest::newRow("keypad 9, Num Lock on") << int(Qt::Key_9) << true << 105;
        QTest::newRow("keypad 4, Num Lock off") << int(Qt::Key_Left) << true << 37;
        QTest::newRow("keypad 8, Num Lock off") << int(Qt::Key_Up) << true << 38;
        QTest::newRow("keypad 7, Num Lock off") << int(Qt::Key_Home) << true << 36;
        QTest::newRow("unknown") << int(Qt::Key_Launch0) << false << 0;
    }

    // Only a press event is built, because virtualKeyOf is a static mapping and needs no key
    // state.
    void virtualKeyCodes()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        const QKeyEvent event = press(key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(QtKeyState::virtualKeyOf(event), code);
    }

    // Right checks a held key, which every query sees until its release. Space checks a tap that
    // starts and ends between two queries, which is reported exactly once.
    void aKeyIsSeenWhileDownAndOnceAfterATap()
    {
        QtKeyState keys;
        keys.take(press(Qt::Key_Right));
        QVERIFY(keys.query(VirtualKey::Right));
        QVERIFY(keys.query(VirtualKey::Right)); // still down
        keys.take(release(Qt::Key_Right));
        QVERIFY(!keys.query(VirtualKey::Right));

        // Pressed and released between two queries: the next query sees it, the one after does not.
        keys.take(press(Qt::Key_Space));
        keys.take(release(Qt::Key_Space));
        QVERIFY(keys.query(VirtualKey::Space));
        QVERIFY(!keys.query(VirtualKey::Space));
        QVERIFY(!keys.query(VirtualKey::Left));
    }

    // Events flagged as auto-repeat are ignored. The closing repeated release therefore leaves
    // Left down, and both queries still see it.
    void autoRepeatChangesNothing()
    {
        QtKeyState keys;
        keys.take(press(Qt::Key_Left));
        // The desktop's auto-repeat sends release and press pairs while the key is held.
        keys.take(release(Qt::Key_Left, Qt::NoModifier, true));
        keys.take(press(Qt::Key_Left, Qt::NoModifier, true));
        keys.take(release(Qt::Key_Left, Qt::NoModifier, true));
        QVERIFY(keys.query(VirtualKey::Left));
        QVERIFY(keys.query(VirtualKey::Left));
    }

    // releaseAll clears what is held but keeps a press not yet queried. The first query reports
    // Down once, and the second does not.
    void losingTheKeyboardReleasesEveryKey()
    {
        QtKeyState keys;
        keys.take(press(Qt::Key_Down));
        keys.releaseAll();
        // The press itself is still reported once.
        QVERIFY(keys.query(VirtualKey::Down));
        QVERIFY(!keys.query(VirtualKey::Down));
    }

    // forgetAll drops both the held key and the pending tap. Neither Down (still held) nor P
    // (tapped and released) is seen afterwards.
    void aMenuOrBoxForgetsPressesAsWell()
    {
        QtKeyState keys;
        keys.take(press(Qt::Key_Down));
        keys.take(press(Qt::Key_P));
        keys.take(release(Qt::Key_P));
        keys.forgetAll();
        QVERIFY(!keys.query(VirtualKey::Down));
        QVERIFY(!keys.query(VirtualKey::P));
    }

    // The codes -1 and 256 lie outside the table, so query is false for both. take returns false
    // for a key that maps to code 0.
    void codesOutsideTheTableAreNeverDown()
    {
        QtKeyState keys;
        QVERIFY(!keys.query(-1));
        QVERIFY(!keys.query(256));
        QVERIFY(!keys.take(press(Qt::Key_Launch0)));
    }
};

QTEST_MAIN(KeyStateTest)
#include "key_state_test.moc"
