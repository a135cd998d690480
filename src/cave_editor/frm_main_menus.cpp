// The cave editor's menus: the menu bar ("Editace" and "Vlastnosti komnaty") and the three pop-up menus of the
// colour buttons above the changeable palette entries.

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "cave_editor/editor_texts.h"
#include "cave_editor/frm_main.h"
#include "cave_editor/palette.h"
#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"

namespace zovuz {

namespace {

// Gives the new action an object name so the tests can find it, and returns it so the caller can
// connect it or keep it in a member.
QAction* addItem(QMenu* menu, const QString& caption, const char* name)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

} // namespace

// Runs an Editace operation, then redraws the whole cave, undo state and palette. Operations such
// as restore or border can change any cell.
template <class Operation>
void frmMain::edit(Operation&& operation)
{
    operation();
    showEverything();
}

// Without menu bar editions m_mnuEd stays null, which showUndoState relies on. The pop-up menus
// are built in both cases.
void frmMain::buildMenus()
{
    // Without the menu bar the properties dialog has its own button and there is no Editace.
    if (m_edition.caveEditorMenus) {
        buildEditMenu();
        QAction* properties = menuBar()->addAction(fromUtf8(EditorText::MenuProperties));
        properties->setObjectName(QStringLiteral("mnuProp"));
        connect(properties, &QAction::triggered, this, &frmMain::showProperties);
    }
    // Connects m_command1, 2, 5 and 6, so the palette buttons must already exist when this runs.
    buildPopupMenus();
}

void frmMain::buildEditMenu()
{
    m_mnuEd = menuBar()->addMenu(fromUtf8(EditorText::MenuEditace));
    m_mnuEd->setObjectName(QStringLiteral("mnuEd"));
    // Captions and visibility depend on the model's current state, so they are recomputed each
    // time the menu opens.
    connect(m_mnuEd, &QMenu::aboutToShow, this, &frmMain::showEditMenuState);

    m_mnuUndo = addItem(m_mnuEd, fromUtf8(EditorText::Undo), "mnuUndo");
    // The shortcut fires even while the menu is closed; showUndoState keeps the enabled state
    // current for that case.
    m_mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_mnuUndo, &QAction::triggered, this, [this] { edit([this] { m_model.undo(); }); });
    m_mnuRedo = addItem(m_mnuEd, fromUtf8(EditorText::Redo), "mnuRedo");
    m_mnuRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(m_mnuRedo, &QAction::triggered, this, [this] { edit([this] { m_model.redo(); }); });
    m_mnuEd->addSeparator();

    QAction* restore = addItem(m_mnuEd, fromUtf8(EditorText::Restore), "mnuRestore");
    connect(restore, &QAction::triggered, this, [this] { edit([this] { m_model.restoreOriginal(); }); });

    // Starts with an empty title; showEditMenuState sets it from the model's replaceCaption. Both
    // the submenu and its action get names so the tests can find either.
    m_mnuObjbyObj = m_mnuEd->addMenu(QString());
    m_mnuObjbyObj->setObjectName(QStringLiteral("mnuObjbyObj"));
    m_mnuObjbyObj->menuAction()->setObjectName(QStringLiteral("mnuObjbyObjItem"));
    QAction* every = addItem(m_mnuObjbyObj, fromUtf8(EditorText::ReplaceEvery), "mnuReplEvery1");
    connect(every, &QAction::triggered, this, [this] { edit([this] { m_model.ReplaceO(1); }); });
    QAction* everySecond = addItem(m_mnuObjbyObj, fromUtf8(EditorText::ReplaceEverySecond), "mnuReplEvery2");
    connect(everySecond, &QAction::triggered, this, [this] { edit([this] { m_model.ReplaceO(2); }); });
    m_mnuRan0 = addItem(m_mnuObjbyObj, fromUtf8(EditorText::Random50), "mnuReplRan0");
    m_mnuRan1 = addItem(m_mnuObjbyObj, fromUtf8(EditorText::Random1), "mnuReplRan1");
    m_mnuRan5 = addItem(m_mnuObjbyObj, fromUtf8(EditorText::Random5), "mnuReplRan5");
    m_mnuRan10 = addItem(m_mnuObjbyObj, fromUtf8(EditorText::Random10), "mnuReplRan10");
    // Each item's lambda copies its own count: the Random50 item passes 0, the others 1, 5 and 10.
    for (auto [item, count] : {std::pair{m_mnuRan0, 0}, {m_mnuRan1, 1}, {m_mnuRan5, 5}, {m_mnuRan10, 10}})
        connect(item, &QAction::triggered, this, [this, count] { edit([this, count] { m_model.replaceRandom(count); }); });

    // The caption is empty until showEditMenuState fills it from borderCaption.
    m_mnuOkraj = addItem(m_mnuEd, QString(), "mnuOkraj");
    connect(m_mnuOkraj, &QAction::triggered, this, [this] { edit([this] { m_model.makeBorder(); }); });
    m_sep1 = m_mnuEd->addSeparator();
    m_sep1->setObjectName(QStringLiteral("Sep1"));
    QAction* stats = addItem(m_mnuEd, fromUtf8(EditorText::Statistics), "mnuStats");
    connect(stats, &QAction::triggered, this, &frmMain::showStatistics);
    buildVerifyItem();

    // Sets the initial state, for example undo disabled on an empty history, before the menu is
    // first opened.
    showEditMenuState();
}

void frmMain::showEditMenuState()
{
    const EditMenu menu = m_model.editMenu();
    m_mnuUndo->setEnabled(menu.undoEnabled);
    m_mnuRedo->setEnabled(menu.redoEnabled);
    // replaceShown hides the replace submenu, the border item and the separator together.
    m_mnuObjbyObj->menuAction()->setVisible(menu.replaceShown);
    m_mnuObjbyObj->setTitle(fromUtf8(menu.replaceCaption));
    m_mnuOkraj->setVisible(menu.replaceShown);
    m_mnuOkraj->setText(fromUtf8(menu.borderCaption));
    m_sep1->setVisible(menu.replaceShown);
    m_mnuRan0->setVisible(menu.random50Shown);
    m_mnuRan1->setVisible(menu.random1Shown);
    m_mnuRan5->setVisible(menu.random5Shown);
    m_mnuRan10->setVisible(menu.random10Shown);
}

void frmMain::showUndoState()
{
    // Null for editions without the menu bar; there is nothing to update then.
    if (m_mnuEd == nullptr)
        return;
    // Kept current at all times, so that Ctrl+Z and Ctrl+Y work without opening the menu.
    m_mnuUndo->setEnabled(m_model.canUndo());
    m_mnuRedo->setEnabled(m_model.canRedo());
}

void frmMain::showStatistics()
{
    QString report = fromUtf8(m_model.statisticsText());
    // The model's text uses CRLF line ends; "a\r\nb" becomes "a\nb" for the message box.
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_dialogs.message(this, report, QString::fromLatin1(ApplicationTitle), MessageIcon::Information,
                      MessageButtons::Ok);
}

void frmMain::buildPopupMenus()
{
    m_pesMenu = new QMenu(fromUtf8(EditorText::DogMenu), this);
    m_pesMenu->setObjectName(QStringLiteral("PesMenu"));
    auto* dogs = new QActionGroup(m_pesMenu);
    // Items 0 to 9 sit in an exclusive group, so at most one dog number is checked. The index in
    // m_dog equals the dog number.
    for (int n = 0; n <= 9; ++n) {
        QAction* item = addItem(m_pesMenu, QString::number(n), "Dog");
        // Replaces the plain "Dog" name that addItem gave with "Dog0" to "Dog9".
        item->setObjectName(QStringLiteral("Dog%1").arg(n));
        item->setCheckable(true);
        item->setActionGroup(dogs);
        m_dog[std::size_t(n)] = item;
        connect(item, &QAction::triggered, this, [this, n] {
            // Only the palette changes; no cell of the cave is touched, so showPalette is enough.
            m_model.setDog(n);
            showPalette();
        });
    }
    // Item 0 exists only to keep indices aligned with dog numbers; the dog entry paints "1" to
    // "9".
    m_dog[0]->setVisible(false);

    m_ptvMenu = new QMenu(fromUtf8(EditorText::CreatureMenu), this);
    m_ptvMenu->setObjectName(QStringLiteral("PtvMenu"));
    // A single menu serves both fireflies and butterflies. Items 0 to 3 are down, left, up and
    // right, the order of FireflyLetters and ButterflyLetters.
    for (int k = 0; k < 4; ++k) {
        QAction* item = m_ptvMenu->addAction(fromUtf8(EditorText::FacingCaptions[std::size_t(k)]));
        item->setObjectName(QStringLiteral("mnuPtv%1").arg(k));
        m_mnuPtv[std::size_t(k)] = item;
        connect(item, &QAction::triggered, this, [this, k] { chooseCreatureFacing(k); });
    }

    m_wallMenu = new QMenu(fromUtf8(EditorText::WallMenu), this);
    m_wallMenu->setObjectName(QStringLiteral("WallMenu"));
    // Starts at 1 because index 0 of GrowingWallLetters holds no letter, so item k matches
    // growingWallOf.
    for (int k = 1; k <= 2; ++k) {
        QAction* item = m_wallMenu->addAction(fromUtf8(EditorText::GrowingWallCaptions[std::size_t(k)]));
        item->setObjectName(QStringLiteral("mnuWall%1").arg(k));
        connect(item, &QAction::triggered, this, [this, k] {
            m_model.setGrowingWall(k);
            showPalette();
        });
    }

    connect(m_command2, &QPushButton::clicked, this, [this] { openPopup(m_pesMenu, m_command2); });
    connect(m_command1, &QPushButton::clicked, this, [this] { openCreatureMenu(false); });
    connect(m_command5, &QPushButton::clicked, this, [this] { openCreatureMenu(true); });
    connect(m_command6, &QPushButton::clicked, this, [this] { openPopup(m_wallMenu, m_command6); });
}

void frmMain::openPopup(QMenu* menu, QPushButton* under)
{
    // The menu's top centre at the button's bottom centre.
    const QPoint bottomCentre = under->mapToGlobal(QPoint(under->width() / 2, under->height()));
    // Uses sizeHint because the menu is not shown yet. Example: a button at global (100,200), 80
    // by 30, has bottom centre (140,230); a menu 120 wide opens at (80,230).
    menu->popup(bottomCentre - QPoint(menu->sizeHint().width() / 2, 0));
}

void frmMain::openCreatureMenu(bool butterflies)
{
    // Must be set before the popup, because chooseCreatureFacing reads it when an item is
    // triggered.
    m_ptvForButterflies = butterflies;
    // The facing a creature has when the game starts it: fireflies down, butterflies right.
    m_ptvMenu->setDefaultAction(m_mnuPtv[butterflies ? 3 : 0]);
    openPopup(m_ptvMenu, butterflies ? m_command5 : m_command1);
}

void frmMain::chooseCreatureFacing(int item)
{
    // Routes the item number to whichever creature's button opened the shared menu.
    if (m_ptvForButterflies)
        m_model.setButterflyFacing(item);
    else
        m_model.setFireflyFacing(item);
    showPalette();
}

} // namespace zovuz
