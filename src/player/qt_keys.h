#pragma once
// The player's keys as the windows see them: a key is Qt's key code, with the keypad's digits and operators
// marked by Qt::KeypadModifier (the keypad's arrows, Home, End, ... with Num Lock off are the same keys as the
// cursor block's, as they always were in the game). The game's own keys, the keys the game window keeps for
// itself, the names the player reads, and the settings file the choice is kept in.

#include <QString>

#include <iosfwd>

#include "player/key_bindings.h"

class QKeyEvent;

namespace zovuz {

// The key of a key event (Shift+Tab arrives as Backtab and is Tab).
int keyOf(const QKeyEvent& event);
// The key's name as the player reads it ("Šipka vlevo", "Mezerník", "Num+5", "A").
QString keyName(int key);

// The game's own keys, and the keys the game window keeps for itself (Escape, M, the zoom keys, Enter, the
// keypad's digits that pick a dog).
KeyBindings::Table defaultKeyTable();
std::vector<int> reservedKeys();
KeyBindings makeKeyBindings();

// The key settings file: the user's configuration (~/.config/zovuz/zovuz.ini, through QSettings), or another
// file for the tests.
class KeySettings {
public:
    explicit KeySettings(QString file = defaultFile());
    static QString defaultFile();
    const QString& file() const { return m_file; }

    // Sets `bindings` from the file; a file without keys leaves the defaults, a damaged one (a key that has no
    // name, a key standing for two inputs, an input without keys) gives the defaults and one line on `errors`.
    void load(KeyBindings& bindings, std::ostream& errors) const;
    // False when the file could not be written.
    bool save(const KeyBindings& bindings) const;

private:
    QString m_file;
};

} // namespace zovuz
