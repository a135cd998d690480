/*
 * Shows one grid row for each game input, holding its name, the keys now bound to it, and "change"
 * and "add" buttons, with a prompt, a defaults button and a gamepad note below. Clicking a row
 * button puts the page into a waiting state and takes focus. The next key press, caught in
 * event(), goes to takeKey, which asks KeyBindings to replace or add and shows a warning box when
 * it refuses. Every accepted change, and the defaults button, runs changed(): it redraws the key
 * labels, saves through KeySettings, reports a failed save, and emits bindingsChanged.
 */
#include "help/key_settings_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"
#include "help/help_window_texts.h"
#include "player/qt_keys.h"

namespace zovuz {

KeySettingsPage::KeySettingsPage(KeyBindings& bindings, const KeySettings& settings, Dialogs& dialogs,
                                 QWidget* parent)
    : QWidget(parent), m_bindings(bindings), m_settings(settings), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("KeySettingsPage"));
    // The page must be able to take the keyboard focus, because wait() moves the focus here so
    // that the awaited key reaches event().
    setFocusPolicy(Qt::StrongFocus);
    auto* rows = new QGridLayout;
    for (GameInput input : AllGameInputs) {
        // The grid row is the input's enum value, the same index used for m_keys, m_change and
        // m_add.
        const int row = static_cast<int>(index(input));
        rows->addWidget(new QLabel(fromUtf8(inputName(input)), this), row, 0);
        // A reference into the array, so the new label is stored in place for showKeys and
        // keysLabel().
        QLabel*& keys = m_keys[index(input)];
        keys = new QLabel(this);
        // Object names come from the settings name, so Left's label is "keys_left".
        keys->setObjectName(QStringLiteral("keys_") + fromUtf8(inputSettingsName(input)));
        rows->addWidget(keys, row, 1);
        QPushButton*& change = m_change[index(input)];
        change = new QPushButton(fromUtf8(HelpText::Change), this);
        change->setObjectName(QStringLiteral("change_") + fromUtf8(inputSettingsName(input)));
        change->setToolTip(fromUtf8(HelpText::ChangeTip));
        // The input is captured by value; true means the next key replaces the input's keys.
        connect(change, &QPushButton::clicked, this, [this, input] { wait(input, true); });
        rows->addWidget(change, row, 2);
        QPushButton*& add = m_add[index(input)];
        add = new QPushButton(fromUtf8(HelpText::Add), this);
        add->setObjectName(QStringLiteral("add_") + fromUtf8(inputSettingsName(input)));
        add->setToolTip(fromUtf8(HelpText::AddTip));
        connect(add, &QPushButton::clicked, this, [this, input] { wait(input, false); });
        rows->addWidget(add, row, 3);
    }
    // The keys column takes the spare width.
    rows->setColumnStretch(1, 1);

    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("prompt"));
    m_defaults = new QPushButton(fromUtf8(HelpText::Defaults), this);
    m_defaults->setObjectName(QStringLiteral("defaults"));
    m_defaults->setToolTip(fromUtf8(HelpText::DefaultsTip));
    connect(m_defaults, &QPushButton::clicked, this, &KeySettingsPage::restoreDefaults);
    auto* gamepad = new QLabel(fromUtf8(HelpText::Gamepad), this);
    gamepad->setWordWrap(true);

    auto* page = new QVBoxLayout(this);
    page->addLayout(rows);
    page->addWidget(m_prompt);
    page->addWidget(m_defaults, 0, Qt::AlignLeft);
    page->addWidget(gamepad);
    page->addStretch(1);
    // Fills the key labels from the bindings as they are when the page is built.
    showKeys();
}

bool KeySettingsPage::event(QEvent* event)
{
    // While a key is awaited, every key counts (Tab too, which would otherwise move the focus).
    if (m_waiting && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeats are swallowed but ignored, so a held key is taken only once.
        if (!key->isAutoRepeat()) {
            // Esc only cancels, so it can never be bound through this page.
            if (key->key() == Qt::Key_Escape)
                stopWaiting();
            else
                takeKey(keyOf(*key));
        }
        // Every key press is consumed while waiting, ignored ones too, so none of them reaches a
        // shortcut or moves the focus.
        return true;
    }
    return QWidget::event(event);
}

void KeySettingsPage::wait(GameInput input, bool replace)
{
    m_waiting = Waiting{input, replace};
    m_prompt->setText(fromUtf8(HelpText::PressKey).arg(fromUtf8(inputName(input))));
    setFocus(Qt::OtherFocusReason);
}

void KeySettingsPage::takeKey(int key)
{
    // A key that comes out as 0 is ignored and the page keeps waiting.
    if (key == 0)
        return;
    // Copied before stopWaiting() empties the optional. Only event() calls this, and only while
    // m_waiting holds a value.
    const Waiting waiting = *m_waiting;
    stopWaiting();
    const std::optional<KeyConflict> conflict =
        waiting.replace ? m_bindings.replace(waiting.input, key) : m_bindings.add(waiting.input, key);
    if (conflict) {
        m_dialogs.message(this, fromUtf8(conflictMessage(*conflict, keyName(key).toStdString())),
                          fromUtf8(HelpText::KeysPage), MessageIcon::Warning, MessageButtons::Ok);
        // A refused key is neither saved nor signalled.
        return;
    }
    changed();
}

void KeySettingsPage::stopWaiting()
{
    m_waiting.reset();
    m_prompt->clear();
}

void KeySettingsPage::restoreDefaults()
{
    // Ends any pending wait first, so a later key is not applied to the restored table.
    stopWaiting();
    m_bindings.restoreDefaults();
    changed();
}

void KeySettingsPage::changed()
{
    showKeys();
    // A failed save does not undo the change. The bindings stay changed in memory and the signal
    // is still emitted.
    if (!m_settings.save(m_bindings))
        m_dialogs.message(this,
                          fromUtf8(HelpText::KeysNotSaved).arg(m_settings.file()),
                          fromUtf8(HelpText::KeysPage), MessageIcon::Error, MessageButtons::Ok);
    emit bindingsChanged();
}

void KeySettingsPage::showKeys()
{
    for (GameInput input : AllGameInputs) {
        QStringList names;
        for (int key : m_bindings.keys(input))
            names << keyName(key);
        // An input with no keys shows an empty label.
        m_keys[index(input)]->setText(names.join(fromUtf8(HelpText::KeySeparator)));
    }
}

} // namespace zovuz
