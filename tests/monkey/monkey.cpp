/*
 * Turns draws of the run's random source into key and mouse events and hands them to Qt's
 * window-system entry points, keeping its own record of keys held, modifiers, mouse buttons and a
 * fake event clock. step chooses an action by a roll out of 100. Key actions find their target
 * with keyboardWindow; mouse actions pick a target with someWidget and somePointIn and deliver
 * through sendMouse. Window choices go through windowsShown, which sorts windows so that a seed
 * makes the same choice in each run. Every action is logged through note, which keeps a rolling
 * list of recent events for failure reports.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <iostream>
#include <iterator>

// QtTest declares the window system's entries for input, qt_handleKeyEvent and qt_handleMouseEvent, which the
// platform plug-ins feed; the monkey feeds them directly, without waiting for the clock as QTest's helpers do.

namespace zovuz::monkey {

// One entry of the key table: the Qt key code, the text a press types before Shift or Ctrl reshape
// it, whether the keypad modifier is added, and the name used in the event log.
struct Monkey::Key {
    int code;
    const char* text; // what a press types, without Shift
    bool keypad;
    const char* name;
};

namespace {

using Key = Monkey::Key;

// Built once and never changed, so the indexes kept in m_held stay valid. Picks are uniform by
// index, so the arrow keys, which are listed twice, come up twice as often as any other entry.
const std::vector<Monkey::Key>& keys()
{
    static const std::vector<Monkey::Key> table = {
        {Qt::Key_Left, "", false, "Left"},       {Qt::Key_Right, "", false, "Right"},
        {Qt::Key_Up, "", false, "Up"},           {Qt::Key_Down, "", false, "Down"},
        {Qt::Key_Left, "", false, "Left"},       {Qt::Key_Right, "", false, "Right"},
        {Qt::Key_Up, "", false, "Up"},           {Qt::Key_Down, "", false, "Down"},
        {Qt::Key_Shift, "", false, "Shift"},     {Qt::Key_Control, "", false, "Ctrl"},
        {Qt::Key_Space, " ", false, "Space"},    {Qt::Key_Tab, "\t", false, "Tab"},
        {Qt::Key_1, "1", true, "KP1"},           {Qt::Key_2, "2", true, "KP2"},
        {Qt::Key_3, "3", true, "KP3"},           {Qt::Key_4, "4", true, "KP4"},
        {Qt::Key_5, "5", true, "KP5"},           {Qt::Key_6, "6", true, "KP6"},
        {Qt::Key_7, "7", true, "KP7"},           {Qt::Key_8, "8", true, "KP8"},
        {Qt::Key_9, "9", true, "KP9"},           {Qt::Key_P, "p", false, "P"},
        {Qt::Key_K, "k", false, "K"},            {Qt::Key_Return, "\r", false, "Enter"},
        {Qt::Key_Enter, "\r", true, "KPEnter"},  {Qt::Key_Escape, "\x1b", false, "Escape"},
        {Qt::Key_A, "a", false, "A"},            {Qt::Key_E, "e", false, "E"},
        {Qt::Key_M, "m", false, "M"},            {Qt::Key_N, "n", false, "N"},
        {Qt::Key_O, "o", false, "O"},            {Qt::Key_R, "r", false, "R"},
        {Qt::Key_S, "s", false, "S"},            {Qt::Key_T, "t", false, "T"},
        {Qt::Key_Z, "z", false, "Z"},            {Qt::Key_V, "v", false, "V"},
        {Qt::Key_C, "c", false, "C"},            {Qt::Key_X, "x", false, "X"},
        {Qt::Key_0, "0", false, "0"},            {Qt::Key_5, "5", false, "5"},
        {Qt::Key_Plus, "+", false, "+"},         {Qt::Key_Minus, "-", false, "-"},
        {Qt::Key_Backspace, "\b", false, "Backspace"}, {Qt::Key_Delete, "\x7f", false, "Delete"},
        {Qt::Key_Home, "", false, "Home"},       {Qt::Key_End, "", false, "End"},
        {Qt::Key_PageDown, "", false, "PageDown"}, {Qt::Key_F1, "", false, "F1"},
        {Qt::Key_F4, "", false, "F4"},           {Qt::Key_Alt, "", false, "Alt"},
        {0, "ř", false, "ř"},
    };
    return table;
}

// Only Shift, Ctrl and Alt change m_modifiers; every other key maps to NoModifier and leaves them
// as they are.
Qt::KeyboardModifier modifierOf(int code)
{
    switch (code) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

// Item views and text edits draw in a viewport child, so for them the viewport is matched through
// its parent. For a top-level window parentWidget() is null, and qobject_cast of null gives null.
bool aimedAt(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QMenuBar*>(widget) ||
           qobject_cast<const QMenu*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QTabBar*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget->parentWidget()) ||
           qobject_cast<const QTextEdit*>(widget->parentWidget()) ||
           qobject_cast<const QPlainTextEdit*>(widget->parentWidget());
}

// Events go to the QWindow of the widget's top-level window, so a widget without one is out of
// reach. The non-empty rect also keeps the bounds of somePointIn's below() calls above zero.
bool reachable(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && !widget->rect().isEmpty() &&
           widget->window()->windowHandle() != nullptr;
}

// The windows shown, in a fixed order: the pop-up menu, else the modal window, else every window shown.
std::vector<QWidget*> windowsShown()
{
    // An open pop-up menu or a modal window takes all input, so it is the only target. Otherwise
    // pop-ups are left out of the list.
    if (QWidget* popup = QApplication::activePopupWidget())
        return {popup};
    if (QWidget* modal = QApplication::activeModalWidget())
        return {modal};
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowHandle() != nullptr && !(window->windowType() == Qt::Popup))
            shown.push_back(window);
    // topLevelWidgets() comes from a hash: order them by name and size so that a seed picks the same one.
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) {
        const QString an = QString::fromLatin1(a->metaObject()->className()) + a->objectName();
        const QString bn = QString::fromLatin1(b->metaObject()->className()) + b->objectName();
        // Ties on class and object name are broken by size, width first: a 640 by 480 window keys
        // as 6400480 and sorts before an 800 by 600 one at 8000600.
        return an != bn ? an < bn : a->geometry().width() * 10000 + a->geometry().height() <
                                        b->geometry().width() * 10000 + b->geometry().height();
    });
    return shown;
}

// Builds a log name: the class, then '#' and the object name if set, the quoted text of a button,
// and for a child widget ' in ' with its window's class.
QString describe(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char('#') + widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        name += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    if (!widget->isWindow())
        name += QStringLiteral(" in ") + QString::fromLatin1(widget->window()->metaObject()->className());
    return name;
}

} // namespace

void Monkey::step()
{
    // Shares of the hundred rolls: press 18, release 12, type 10, left click 20, right click 5,
    // double click 4, drag 6, close box 1, and the remaining 24 let time pass.
    const int roll = m_random.below(100);
    if (roll < 18)
        pressKey();
    else if (roll < 30)
        releaseKey();
    else if (roll < 40)
        typeKey();
    else if (roll < 60)
        click(Qt::LeftButton, false);
    else if (roll < 65)
        click(Qt::RightButton, false);
    else if (roll < 69)
        click(Qt::LeftButton, true);
    else if (roll < 75)
        drag();
    else if (roll < 76)
        closeWindow();
    else {
        const int times = m_random.between(1, 40);
        note(QStringLiteral("time passes x%1").arg(times));
        // Time passes only through the caller's hook; with none set, the step is only logged.
        if (timePasses)
            timePasses(times);
    }
}

// Clears only the monkey's own record. No release events are sent, and the event clock keeps its
// value.
void Monkey::forget()
{
    m_held.clear();
    m_modifiers = {};
    m_buttons = {};
    m_lastWindow = nullptr;
}

void Monkey::pressKey()
{
    const int index = m_random.below(static_cast<int>(keys().size()));
    const Key& key = keys()[static_cast<std::size_t>(index)];
    // The modifier stays set until a release of that key. Pressing a key that is already held
    // sends another press but adds no second entry to m_held.
    m_modifiers |= modifierOf(key.code);
    if (std::find(m_held.begin(), m_held.end(), index) == m_held.end())
        m_held.push_back(index);
    sendKey(key, true);
}

void Monkey::releaseKey()
{
    int index;
    // Nine times in ten a held key is let go and dropped from m_held. Otherwise, or when none is
    // held, any key of the table is released, held or not.
    if (!m_held.empty() && m_random.percent(90)) {
        const auto at = m_held.begin() + m_random.below(static_cast<int>(m_held.size()));
        index = *at;
        m_held.erase(at);
    } else {
        index = m_random.below(static_cast<int>(keys().size()));
    }
    const Key& key = keys()[static_cast<std::size_t>(index)];
    m_modifiers &= ~modifierOf(key.code);
    sendKey(key, false);
}

// A press and release of one key under the modifiers already held. Shift, Ctrl and Alt are drawn
// again, so typing never changes m_modifiers.
void Monkey::typeKey()
{
    const Key& key = keys()[static_cast<std::size_t>(m_random.below(static_cast<int>(keys().size())))];
    if (modifierOf(key.code) != Qt::NoModifier)
        return typeKey();
    sendKey(key, true);
    sendKey(key, false);
}

void Monkey::sendKey(const Key& key, bool press)
{
    QWindow* window = keyboardWindow();
    // Logged before the window check, so a key that reaches no window still shows in the recent
    // events.
    note(QStringLiteral("%1 %2%3%4 to %5")
             .arg(press ? QStringLiteral("press") : QStringLiteral("release"))
             .arg(m_modifiers & Qt::ControlModifier ? QStringLiteral("Ctrl+") : QString())
             .arg(m_modifiers & Qt::ShiftModifier ? QStringLiteral("Shift+") : QString())
             .arg(QString::fromLatin1(key.name),
                  window != nullptr ? window->objectName() + QLatin1Char(' ') + window->title() : QStringLiteral("nothing")));
    if (window == nullptr)
        return;
    QString text = QString::fromUtf8(key.text);
    // Shift upper-cases the text, and Ctrl turns a letter into its control character: Ctrl+a types
    // character 1, Ctrl+c character 3.
    if (m_modifiers & Qt::ShiftModifier)
        text = text.toUpper();
    if (m_modifiers & Qt::ControlModifier && !text.isEmpty() && text[0].isLetter())
        text = QChar(text[0].toLower().unicode() - u'a' + 1);
    Qt::KeyboardModifiers modifiers = m_modifiers;
    // Keypad entries carry KeypadModifier, so a receiver can tell KP5 from 5 although both type
    // "5".
    if (key.keypad)
        modifiers |= Qt::KeypadModifier;
    qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, key.code, modifiers, text, false, 1);
}

QWindow* Monkey::keyboardWindow()
{
    // Keyboard focus goes to the pop-up, then the modal window, then the active window. The window
    // last clicked stands in when none is active, and a random shown window is the last resort.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->window()->windowHandle();
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible())
        return active->windowHandle();
    if (m_lastWindow && m_lastWindow->isVisible())
        return m_lastWindow->windowHandle();
    const std::vector<QWidget*> shown = windowsShown();
    return shown.empty() ? nullptr : m_random.pick(shown)->windowHandle();
}

QWidget* Monkey::someWidget()
{
    std::vector<QWidget*> all;
    for (QWidget* window : windowsShown()) {
        if (!reachable(window))
            continue;
        all.push_back(window);
        // Children that belong to another top-level window, such as a dialog parented here, are
        // left to that window's own turn in the loop.
        for (QWidget* child : window->findChildren<QWidget*>())
            if (reachable(child) && child->window() == window)
                all.push_back(child);
    }
    if (all.empty())
        return nullptr;
    std::vector<QWidget*> aimed;
    std::copy_if(all.begin(), all.end(), std::back_inserter(aimed), aimedAt);
    // Three draws in four take an aimed-at widget when there is one. Otherwise any reachable
    // widget is taken, the window itself included.
    return !aimed.empty() && m_random.percent(75) ? m_random.pick(aimed) : m_random.pick(all);
}

QPoint Monkey::somePointIn(QWidget* widget)
{
    QList<QAction*> items;
    QRect itemRect;
    if (auto* bar = qobject_cast<QMenuBar*>(widget))
        for (QAction* action : bar->actions())
            if (action->isVisible() && !bar->actionGeometry(action).isEmpty())
                items << action;
    if (auto* menu = qobject_cast<QMenu*>(widget))
        for (QAction* action : menu->actions())
            if (action->isVisible() && !menu->actionGeometry(action).isEmpty())
                items << action;
    // Nine times in ten a menu or menu bar is clicked at the centre of a visible item, so menus
    // get opened and items chosen instead of empty space being hit.
    if (!items.isEmpty() && m_random.percent(90)) {
        QAction* action = items[m_random.below(static_cast<int>(items.size()))];
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            itemRect = bar->actionGeometry(action);
        else
            itemRect = static_cast<QMenu*>(widget)->actionGeometry(action);
        return itemRect.center();
    }
    return {m_random.below(widget->width()), m_random.below(widget->height())};
}

void Monkey::sendMouse(QWindow* window, QPoint global, QEvent::Type type, Qt::MouseButton button)
{
    // m_buttons records which buttons are down, so each event reports the whole button state along
    // with the button that changed.
    if (type == QEvent::MouseButtonPress)
        m_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~button;
    m_timestamp += 20;
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, m_buttons, button, type, m_modifiers,
                        m_timestamp);
    if (type == QEvent::MouseButtonRelease)
        m_timestamp += 1000; // the next press is no double click
}

void Monkey::click(Qt::MouseButton button, bool twice)
{
    QWidget* widget = someWidget();
    if (widget == nullptr) {
        note(QStringLiteral("click on nothing"));
        return;
    }
    const QPoint global = widget->mapToGlobal(somePointIn(widget));
    note(QStringLiteral("%1%2 click on %3")
             .arg(twice ? QStringLiteral("double ") : QString(),
                  button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"), describe(widget)));
    // Guarded because the press or release can close and delete the window, as a button that
    // closes its dialog does. No later event is then sent, and the held button is forgotten.
    QPointer<QWindow> window = widget->window()->windowHandle();
    if (widget->window()->windowType() != Qt::Popup) {
        // A desktop activates the window clicked.
        widget->window()->activateWindow();
        // Remembered so that keyboardWindow can send keys here when no window is active.
        m_lastWindow = widget->window();
    }
    sendMouse(window, global, QEvent::MouseButtonPress, button);
    if (window)
        sendMouse(window, global, QEvent::MouseButtonRelease, button);
    else
        m_buttons = {};
    if (twice && window) {
        // Trace: a release stamped 100 moves the clock to 1100. Minus 960 gives 140, and the
        // second press is stamped 160, 60 ms after the release, so it counts as a second click.
        m_timestamp -= 1000 - 40; // within the double-click interval of the first
        sendMouse(window, global, QEvent::MouseButtonPress, button);
        if (window)
            sendMouse(window, global, QEvent::MouseButtonDblClick, button);
        if (window)
            sendMouse(window, global, QEvent::MouseButtonRelease, button);
        else
            m_buttons = {};
    }
}

void Monkey::drag()
{
    QWidget* from = someWidget();
    if (from == nullptr)
        return;
    note(QStringLiteral("drag from %1").arg(describe(from)));
    QPointer<QWindow> window = from->window()->windowHandle();
    sendMouse(window, from->mapToGlobal(somePointIn(from)), QEvent::MouseButtonPress, Qt::LeftButton);
    QPoint global;
    const int moves = m_random.between(1, 6);
    // Moves stop as soon as the window is gone; std::max below keeps below()'s bound positive for
    // a window of zero size.
    for (int i = 0; i < moves && window; ++i) {
        // Mostly within the window pressed on, sometimes to wherever another widget is.
        QWidget* over = m_random.percent(30) ? someWidget() : nullptr;
        global = over != nullptr ? over->mapToGlobal(somePointIn(over))
                                 : window->mapToGlobal(QPoint(m_random.below(std::max(1, window->width())),
                                                              m_random.below(std::max(1, window->height()))));
        sendMouse(window, global, QEvent::MouseMove, Qt::NoButton);
    }
    // The release comes at the last point moved to. m_buttons is cleared afterwards either way,
    // whether the release was sent or the window was gone.
    if (window)
        sendMouse(window, global, QEvent::MouseButtonRelease, Qt::LeftButton);
    m_buttons = {};
}

void Monkey::closeWindow()
{
    // Chooses among the same windows a click could reach, so an open menu or modal dialog is the
    // one closed.
    const std::vector<QWidget*> shown = windowsShown();
    if (shown.empty())
        return;
    QWidget* window = m_random.pick(shown);
    note(QStringLiteral("close box of %1").arg(describe(window)));
    // Through the platform window, as a desktop's close box asks.
    window->windowHandle()->close();
}

void Monkey::note(const QString& event)
{
    if (m_verbose)
        std::cerr << "  " << event.toStdString() << '\n';
    // Events are kept whether or not verbose is set, but only the last 40, with the oldest dropped
    // first.
    m_recent.push_back(event);
    if (m_recent.size() > 40)
        m_recent.pop_front();
}

} // namespace zovuz::monkey
