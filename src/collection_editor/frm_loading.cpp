#include "collection_editor/frm_loading.h"

#include "collection_editor/sada_texts.h"
#include "dialogs/qt_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace zovuz {

namespace {
// 1380 x 450 units of 1/1440 inch at 96 dots per inch.
constexpr QSize LoadingSize(92, 30);
} // namespace

frmLoading::frmLoading(QWidget* parent)
    // A tool-tip kind of window: on top, out of the task bar, and never taking the keyboard from the window that
    // works behind it.
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLoading"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto* text = new QLabel(fromUtf8(SadaText::Loading), this);
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(text);
    setFixedSize(LoadingSize);
}

void frmLoading::appear()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmLoading::disappear()
{
    hide();
}

} // namespace zovuz
