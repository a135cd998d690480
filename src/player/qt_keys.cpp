/*
 * Turns Qt key events into the player's key codes, names those codes for display, and keeps a
 * KeyBindings table in an INI file. keyOf sets Qt::KeypadModifier only on keypad keys that differ
 * from the main keyboard, so keyName, storedName and storedKey all work on the same codes. save
 * writes each input's keys as a list of names under one group. load reads them back through
 * storedKey, starting from the defaults and returning to them when the file is unreadable, an
 * input is missing, a key has no name, or setTable's result marks the table as damaged.
 */
#include "player/qt_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <ostream>

namespace zovuz {

namespace {

// Held as an int so it can be OR'd into a key code: keypad 5 becomes Qt::Key_5 | Keypad.
constexpr int Keypad = Qt::KeypadModifier;
const QString Group = QStringLiteral("klavesy");

// Keypad keys that differ from the main keyboard's (with Num Lock on).
bool keypadKeyOfItsOwn(int key)
{
    // Key_Enter is listed and Key_Return is not, so keypad Enter gets its own code. Any key not
    // listed, such as a keypad arrow arriving as Key_Left with the keypad flag, keeps its plain
    // code in keyOf.
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Asterisk || key == Qt::Key_Plus
        || key == Qt::Key_Minus || key == Qt::Key_Period || key == Qt::Key_Comma || key == Qt::Key_Slash
        || key == Qt::Key_Enter;
}

QString plainKeyName(int key)
{
    switch (key) {
    case Qt::Key_Left: return QStringLiteral("Šipka vlevo");
    case Qt::Key_Right: return QStringLiteral("Šipka vpravo");
    case Qt::Key_Up: return QStringLiteral("Šipka nahoru");
    case Qt::Key_Down: return QStringLiteral("Šipka dolů");
    case Qt::Key_Shift: return QStringLiteral("Shift");
    case Qt::Key_Control: return QStringLiteral("Ctrl");
    case Qt::Key_Alt: return QStringLiteral("Alt");
    case Qt::Key_AltGr: return QStringLiteral("AltGr");
    case Qt::Key_Meta: return QStringLiteral("Meta");
    case Qt::Key_Space: return QStringLiteral("Mezerník");
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Return: return QStringLiteral("Enter");
    case Qt::Key_Enter: return QStringLiteral("Enter");
    case Qt::Key_Escape: return QStringLiteral("Esc");
    case Qt::Key_Backspace: return QStringLiteral("Backspace");
    case Qt::Key_Insert: return QStringLiteral("Insert");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_PageUp: return QStringLiteral("Page Up");
    case Qt::Key_PageDown: return QStringLiteral("Page Down");
    case Qt::Key_CapsLock: return QStringLiteral("Caps Lock");
    // Letters, function keys and the rest take Qt's platform text. Return and keypad Enter both
    // read "Enter"; keyName adds "Num " to the keypad one.
    default: return QKeySequence(key).toString(QKeySequence::NativeText);
    }
}

// How the settings file spells a key: Qt's portable name where it reads back as the same key, else its number.
QString storedName(int key)
{
    // A name is kept only if parsing it gives back exactly this one code. Key_A prints "A", which
    // parses back to Key_A, so "A" is stored.
    const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    const QKeySequence back = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (!name.isEmpty() && back.count() == 1 && back[0].toCombined() == key)
        return name;
    // The "0x" prefix is what storedKey looks for to read the number back as hex.
    return QStringLiteral("0x") + QString::number(key, 16);
}

// 0 for a name that is no key.
int storedKey(const QString& text)
{
    const QString name = text.trimmed();
    if (name.startsWith(QLatin1String("0x"))) {
        bool ok = false;
        // A non-hex text, a value too big for int, zero or a negative number all give 0, the
        // no-key result.
        const int key = name.mid(2).toInt(&ok, 16);
        return ok && key > 0 ? key : 0;
    }
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // An empty name or a sequence of several keys is rejected here.
    if (sequence.count() != 1)
        return 0;
    const int key = sequence[0].toCombined();
    // A name Qt does not know, and a key with a modifier other than the keypad's (Ctrl+A), are no keys.
    if ((key & ~Qt::KeyboardModifierMask) == Qt::Key_unknown || (key & Qt::KeyboardModifierMask & ~Keypad) != 0)
        return 0;
    return key;
}

QString settingsName(GameInput input)
{
    const std::string_view name = inputSettingsName(input);
    // The length is passed explicitly because a string_view need not end in a null.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

int keyOf(const QKeyEvent& event)
{
    int key = event.key();
    if (key == Qt::Key_Backtab)
        key = Qt::Key_Tab;
    if (key == 0 || key == Qt::Key_unknown)
        return 0;
    // Other modifiers are never added, so Shift+Tab and Tab give the same code.
    if (event.modifiers().testFlag(Qt::KeypadModifier) && keypadKeyOfItsOwn(key))
        key |= Keypad;
    return key;
}

QString keyName(int key)
{
    // Key_5 | Keypad reads as "Num 5".
    if (key & Keypad)
        return QStringLiteral("Num ") + plainKeyName(key & ~Keypad);
    return plainKeyName(key);
}

KeyBindings::Table defaultKeyTable()
{
    // The rows follow GameInput's order, because load indexes the table by the input's enum value.
    // Row five binds Shift, Ctrl and Space to one input.
    return {{
        {Qt::Key_Left},
        {Qt::Key_Up},
        {Qt::Key_Right},
        {Qt::Key_Down},
        {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Space},
        {Qt::Key_Tab},
        {Qt::Key_P},
        {Qt::Key_K},
    }};
}

std::vector<int> reservedKeys()
{
    std::vector<int> keys{Qt::Key_Escape, Qt::Key_M,      Qt::Key_Plus,          Qt::Key_Equal,
                          Qt::Key_Minus,  Qt::Key_Return, Qt::Key_Enter | Keypad, Qt::Key_Plus | Keypad,
                          Qt::Key_Minus | Keypad};
    // Only keypad 1 to 9 are reserved; keypad 0 and the main keyboard's digits stay free to bind.
    for (int digit = Qt::Key_1; digit <= Qt::Key_9; ++digit)
        keys.push_back(digit | Keypad);
    return keys;
}

KeyBindings makeKeyBindings()
{
    return KeyBindings(defaultKeyTable(), reservedKeys());
}

KeySettings::KeySettings(QString file) : m_file(std::move(file)) {}

QString KeySettings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zovuz/zovuz.ini");
}

void KeySettings::load(KeyBindings& bindings, std::ostream& errors) const
{
    // Defaults are set first, so every early return below leaves them in place.
    bindings.restoreDefaults();
    if (!QFileInfo::exists(m_file))
        return;
    QSettings settings(m_file, QSettings::IniFormat);
    // Resets to the defaults again, which matters once setTable may already have changed the
    // bindings.
    const auto damaged = [&] {
        errors << "Zovuz: nastavení kláves v " << m_file.toStdString()
               << " je poškozené, platí výchozí klávesy.\n";
        bindings.restoreDefaults();
    };
    if (settings.status() != QSettings::NoError) {
        damaged();
        return;
    }
    settings.beginGroup(Group);
    // A file that exists but has no keys in the group keeps the defaults without an error line.
    if (settings.childKeys().isEmpty())
        return;
    KeyBindings::Table table = bindings.table();
    for (GameInput input : AllGameInputs) {
        const QString name = settingsName(input);
        // One missing input makes the whole file damaged, even if the other inputs are present.
        if (!settings.contains(name)) {
            damaged();
            return;
        }
        KeyBindings::Keys keys;
        // An empty list gives an input with no keys, and setTable decides whether that is
        // accepted.
        for (const QString& text : settings.value(name).toStringList()) {
            const int key = storedKey(text);
            if (key == 0) {
                damaged();
                return;
            }
            keys.push_back(key);
        }
        table[static_cast<std::size_t>(input)] = keys;
    }
    if (bindings.setTable(table))
        damaged();
}

bool KeySettings::save(const KeyBindings& bindings) const
{
    // Creates the folder first so that sync can write the file into it.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QSettings settings(m_file, QSettings::IniFormat);
    settings.beginGroup(Group);
    for (GameInput input : AllGameInputs) {
        QStringList names;
        for (int key : bindings.keys(input))
            names << storedName(key);
        settings.setValue(settingsName(input), names);
    }
    settings.endGroup();
    // Writes now, so that status() reports the outcome of this write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace zovuz
