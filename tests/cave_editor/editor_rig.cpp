/*
 * Builds a game window and a cave editor wired to the rig's scripted services, then drives the
 * editor with synthesized Qt mouse events. The game window is made first because the editor is
 * given it, and the destructor drops them in reverse order. The press, move and release helpers
 * target the editor's canvas at canvas pixels, while pressOn clicks the middle of any widget.
 */
#include "editor_rig.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "cave_editor/edit_canvas.h"

namespace zovuz::testing {

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The global position is derived from the widget, and sendEvent delivers synchronously, so the
    // widget has handled the event before the helper returns.
    QMouseEvent event(type, QPointF(pixel), QPointF(widget->mapToGlobal(pixel)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

EditorRig::EditorRig(const Edition& edition)
{
    hra = std::make_unique<Hra>(HraServices{dialogs, midi, random, edition, folder.path(), 26});
    editor = std::make_unique<frmMain>(CaveEditorServices{dialogs, *hra, handBack, edition, {}, &verifier});
}

EditorRig::~EditorRig()
{
    // The editor goes first, since it was built with a reference to the game window.
    editor.reset();
    hra.reset();
}

void EditorRig::open(const std::string& line) const
{
    editor->OpenCave(line);
    editor->show();
    editor->activateWindow();
    // A timeout only warns, and the test goes on.
    if (!QTest::qWaitForWindowActive(editor.get()))
        qWarning("the editor did not become the active window");
}

void EditorRig::press(QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held) const
{
    sendMouse(editor->canvas(), QEvent::MouseButtonPress, pixel, button, held);
}

void EditorRig::move(QPoint pixel, Qt::MouseButtons held) const
{
    sendMouse(editor->canvas(), QEvent::MouseMove, pixel, Qt::NoButton, held);
}

void EditorRig::release(QPoint pixel, Qt::MouseButton button, Qt::MouseButtons held) const
{
    sendMouse(editor->canvas(), QEvent::MouseButtonRelease, pixel, button, held);
}

void EditorRig::pressOn(QWidget* widget, Qt::MouseButton button)
{
    // The press reports the button as held, and the release reports none held.
    sendMouse(widget, QEvent::MouseButtonPress, QPoint(widget->width() / 2, widget->height() / 2), button, button);
    sendMouse(widget, QEvent::MouseButtonRelease, QPoint(widget->width() / 2, widget->height() / 2), button,
              Qt::NoButton);
}

std::string EditorRig::row(int y) const
{
    std::string text;
    // Appends the cells of row y from left to right, one character each.
    for (int x = 0; x < editor->model().width(); ++x)
        text += editor->model().cell(x, y);
    return text;
}

QAction* EditorRig::action(const char* name) const
{
    return editor->findChild<QAction*>(QString::fromLatin1(name));
}

QPoint cellCentre(int x, int y)
{
    // With cells of 26 pixels, cell (1, 0) gives (39, 13).
    return QPoint(x * CellPixels + CellPixels / 2, y * CellPixels + CellPixels / 2);
}

void clickItem(QMenu* menu, QAction* item)
{
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
}

} // namespace zovuz::testing
