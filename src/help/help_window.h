#pragma once
// "Nápověda", opened by the start window's "?": how the game is played (what it is, its keys and the keys of the
// game window), the objects of a cave drawn with the game's own pictures and what each does, and the page
// "Ovládání" where the player chooses the keys.

#include <QDialog>

class QTabWidget;
class QLabel;

namespace zovuz {

class Dialogs;
class KeyBindings;
class KeySettings;
class KeySettingsPage;

class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    HelpWindow(KeyBindings& bindings, const KeySettings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

    QTabWidget* pages() const { return m_pages; }
    KeySettingsPage* keySettings() const { return m_keySettings; }
    // Shows the window on the page "Ovládání".
    void showKeySettings();

private:
    QWidget* buildPlayPage();
    QWidget* buildObjectsPage();
    void showPlayKeys();

    KeyBindings& m_bindings;
    QTabWidget* m_pages = nullptr;
    QLabel* m_playKeys = nullptr;
    KeySettingsPage* m_keySettings = nullptr;
};

} // namespace zovuz
