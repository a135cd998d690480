/*
 * Builds a tabbed dialog of three pages. The play page holds pictures, the intro text and the
 * current key list; the objects page holds a picture and a rich-text line for each entry of
 * objectHelp; the key settings page works on the same KeyBindings. When that page signals
 * bindingsChanged, showPlayKeys rewrites the play page's key list, so the two pages stay in step
 * while the window is open.
 */
#include "help/help_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/qt_text.h"
#include "game/sprite_cache.h"
#include "game/theme_names.h"
#include "help/help_window_texts.h"
#include "help/key_settings_page.h"
#include "player/help_texts.h"
#include "player/qt_keys.h"
#include "rules/restart_cost.h"

namespace zovuz {

namespace {

constexpr int PictureSize = 40;

QLabel* wrapped(const QString& content, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* picture(const std::string& element, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(SpriteCache::render(element, QSize(PictureSize, PictureSize))));
    label->setFixedSize(PictureSize, PictureSize);
    return label;
}

QWidget* scrolled(QWidget* content)
{
    // Made without a parent; addTab reparents the area to the tab widget, which then owns and
    // deletes it.
    auto* area = new QScrollArea;
    area->setWidget(content);
    // Resizable, so the content takes the area's width and the word-wrapped labels break at that
    // width instead of widening the page.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

HelpWindow::HelpWindow(KeyBindings& bindings, const KeySettings& settings, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_bindings(bindings)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(fromUtf8(HelpText::WindowTitle));
    m_pages = new QTabWidget(this);
    // buildPlayPage already calls showPlayKeys. That call needs only m_bindings, set in the
    // initializer list, and m_playKeys, which buildPlayPage sets before the call.
    m_pages->addTab(scrolled(buildPlayPage()), fromUtf8(HelpText::PlayPage));
    m_pages->addTab(scrolled(buildObjectsPage()), fromUtf8(HelpText::ObjectsPage));
    m_keySettings = new KeySettingsPage(bindings, settings, dialogs);
    m_pages->addTab(m_keySettings, fromUtf8(HelpText::KeysPage));
    connect(m_keySettings, &KeySettingsPage::bindingsChanged, this, &HelpWindow::showPlayKeys);

    auto* close = new QPushButton(fromUtf8(HelpText::Close), this);
    close->setObjectName(QStringLiteral("close"));
    // Without auto-default the Close button never becomes the dialog's default button, so Enter
    // does not close the dialog.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(620, 560);
}

void HelpWindow::showKeySettings()
{
    m_pages->setCurrentWidget(m_keySettings);
    show();
}

QWidget* HelpWindow::buildPlayPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* head = new QHBoxLayout;
    head->addWidget(picture(dogElement(DogPose::Front), page));
    head->addWidget(picture(diamondElement(), page));
    head->addWidget(picture(exitElement(0), page));
    head->addStretch(1);
    layout->addLayout(head);
    layout->addWidget(wrapped(fromUtf8(gameIntroText()), page));
    m_playKeys = wrapped(QString(), page);
    m_playKeys->setObjectName(QStringLiteral("playKeys"));
    layout->addWidget(m_playKeys);
    layout->addStretch(1);
    showPlayKeys();
    return page;
}

void HelpWindow::showPlayKeys()
{
    // Joins the names of all keys bound to an input with the separator, so two keys give "name1,
    // name2". An input with no keys gives an empty string.
    const auto keys = [this](GameInput input) {
        QStringList names;
        for (int key : m_bindings.keys(input))
            names << keyName(key);
        return names.join(fromUtf8(HelpText::KeySeparator));
    };
    QStringList lines;
    lines << fromUtf8(HelpText::KeysHeading)
          << fromUtf8(HelpText::MoveKeys)
                 .arg(keys(GameInput::Left), keys(GameInput::Up), keys(GameInput::Right), keys(GameInput::Down))
          << fromUtf8(HelpText::ActKeys).arg(keys(GameInput::Act))
          << fromUtf8(HelpText::NextDogKeys).arg(keys(GameInput::NextDog))
          << fromUtf8(HelpText::PauseKeys).arg(keys(GameInput::Pause))
          << fromUtf8(HelpText::CommentKeys).arg(keys(GameInput::Comment))
          << fromUtf8(HelpText::StartKey)
          << fromUtf8(HelpText::MapKey)
          << fromUtf8(HelpText::ZoomKeys)
          << fromUtf8(HelpText::MenuKey)
          << fromUtf8(HelpText::RestartKey).arg(RestartCost)
          << fromUtf8(HelpText::CountdownKeys)
          << QString()
          << fromUtf8(HelpText::KeysChangeable);
    m_playKeys->setText(lines.join(QLatin1Char('\n')));
}

QWidget* HelpWindow::buildObjectsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const ObjectHelp& object : objectHelp()) {
        // Each object is drawn with its editor palette picture in tile set 0, kept at the top of
        // its row beside the wrapped text.
        grid->addWidget(picture(paletteElement(object.tileLetter, 0), page), row, 0, Qt::AlignTop);
        // Name and text are HTML-escaped because the label is rich text, so only the bold markup
        // of ObjectLine is interpreted.
        auto* label = new QLabel(fromUtf8(HelpText::ObjectLine).arg(fromUtf8(object.name).toHtmlEscaped(),
                                                                    fromUtf8(object.text).toHtmlEscaped()),
                                 page);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        grid->addWidget(label, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // The stretch goes to the empty row after the last object, so spare height collects below and
    // the entries stay packed at the top.
    grid->setRowStretch(row, 1);
    return page;
}

} // namespace zovuz
