#pragma once
// The page "Ovládání" of the help window: which keys stand for the game's inputs. "Změnit" lets the next key
// pressed stand for the input alone, "Přidat" adds it to the input's keys; Esc cancels the waiting. A key that
// stands for another input or has its own task in the game window is refused with a box that says why.
// "Výchozí" brings the game's own keys back. Every change is saved at once.

#include <QWidget>

#include <array>
#include <optional>

#include "player/key_bindings.h"

class QLabel;
class QPushButton;

namespace zovuz {

class Dialogs;
class KeySettings;

class KeySettingsPage final : public QWidget {
    Q_OBJECT

public:
    KeySettingsPage(KeyBindings& bindings, const KeySettings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

    // The buttons of an input's row, and "Výchozí".
    QPushButton* changeButton(GameInput input) const { return m_change[index(input)]; }
    QPushButton* addButton(GameInput input) const { return m_add[index(input)]; }
    QPushButton* defaultsButton() const { return m_defaults; }
    // The keys an input's row shows.
    QLabel* keysLabel(GameInput input) const { return m_keys[index(input)]; }
    bool waitingForKey() const { return m_waiting.has_value(); }

signals:
    // The keys were changed (and saved).
    void bindingsChanged();

protected:
    bool event(QEvent* event) override;

private:
    struct Waiting {
        GameInput input;
        bool replace;
    };
    static std::size_t index(GameInput input) { return static_cast<std::size_t>(input); }
    void wait(GameInput input, bool replace);
    void takeKey(int key);
    void stopWaiting();
    void restoreDefaults();
    void changed();
    void showKeys();

    KeyBindings& m_bindings;
    const KeySettings& m_settings;
    Dialogs& m_dialogs;
    std::optional<Waiting> m_waiting;
    std::array<QLabel*, GameInputCount> m_keys{};
    std::array<QPushButton*, GameInputCount> m_change{};
    std::array<QPushButton*, GameInputCount> m_add{};
    QPushButton* m_defaults = nullptr;
    QLabel* m_prompt = nullptr;
};

} // namespace zovuz
