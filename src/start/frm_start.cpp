/*
 * Builds and runs the start window. The edition decides its layout and which controls exist:
 * pictures, a list of collections or game files, a first-cave combo for game files, and the Start,
 * Replay, Editor, Folder and Help buttons. The list rows and m_files are kept parallel, both
 * filled by FindColls from CollFolder. Start checks the chosen file, then either hands a
 * collection to frmPoSt or passes a game file and its cave straight to Hra. The window hides
 * meanwhile and comes back when the dialog is rejected or Hra reports the game ended.
 */
#include "start/frm_start.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "dialogs/dialogs.h"
#include "editions/edition.h"
#include "game/game_font.h"
#include "game/hra.h"
#include "game/midi_synth.h"
#include "start/blue_oval.h"
#include "cave/collection_file.h"
#include "cave/file_check.h"
#include "dialogs/qt_text.h"
#include "start/collection_list.h"
#include "start/frm_po_st.h"
#include "start/game_list.h"
#include "start/new_collection_file.h"
#include "start/start_layout.h"
#include "start/start_pictures.h"
#include "start/start_texts.h"
#include "start/wrapping_button.h"

namespace zovuz {

namespace L = start_layout;

namespace {

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The buttons' own font: a plain sans-serif of 8 points.
QFont buttonFont()
{
    QFont font = gameFont(8.25);
    font.setBold(false);
    return font;
}

} // namespace

frmStart::frmStart(const StartServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(services.dialogs),
      m_midi(services.midi),
      m_hra(services.hra),
      m_edition(services.edition),
      m_programFolder(services.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                       : services.programFolder),
      m_clock(services.clock ? services.clock : [] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(fromUtf8(StartText::WindowTitle));
    setFixedSize(L::StartWindow);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    // Order matters: widgets made later stack above earlier ones, so the buttons made in
    // buildControls cover the oval and the pictures.
    buildPictures();
    buildControls();

    // A child of this window, so it is destroyed with it.
    m_poSt = new frmPoSt(m_hra, this);
    // The dialog's close box leads back here; a game or a replay that is ended too.
    connect(m_poSt, &QDialog::rejected, this, &QWidget::show);
    connect(&m_hra, &Hra::gameEnded, this, &QWidget::show);
    // The last cave of a collection was won and congratulated.
    connect(&m_hra, &Hra::programEndRequested, this, &frmStart::programEndRequested);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Last, because FindColls needs the list and, for game files, the combo whose filler is
    // connected to row changes.
    load();
}

frmStart::~frmStart() = default;

void frmStart::buildPictures()
{
    // Pictures are rendered at the screen's pixel ratio so they stay sharp on scaled displays.
    const qreal ratio = devicePixelRatioF();
    const auto picture = [&](const char* objectName, const QString& name, const QRect& geometry) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(objectName));
        label->setGeometry(geometry);
        label->setPixmap(startPicture(name, geometry.size(), ratio));
        return label;
    };
    if (m_edition.startBackgroundPicture) {
        // One picture behind everything, the banner on it; the buttons have no oval behind them.
        picture("Image2", QStringLiteral("start_background"), L::old::Background);
        picture("Image1", QStringLiteral("banner"), L::Banner)->setToolTip(fromUtf8(StartText::WebAddress));
        return;
    }
    picture("Image2", QStringLiteral("scene"), L::RightPicture);
    QLabel* banner = picture("Image1", QStringLiteral("banner"), L::Banner);
    banner->setToolTip(fromUtf8(StartText::WebAddress));
    const struct {
        const char* objectName;
        const char* picture;
        int left;
    } decorations[] = {{"Image3", "deco_bone", L::DecorationLefts[0]},
                       {"Image4", "deco_diamond", L::DecorationLefts[1]},
                       {"Image5", "deco_paw", L::DecorationLefts[2]}};
    for (const auto& decoration : decorations)
        picture(decoration.objectName, QString::fromLatin1(decoration.picture),
                QRect(decoration.left, L::DecorationTop, L::DecorationSize, L::DecorationSize));

    // The oval lies above the pictures and below the buttons, which are made after it.
    m_shape1 = new BlueOval(this);
    m_shape1->setObjectName(QStringLiteral("Shape1"));
    // It starts at Shape1OffLeft, off the window, until a button is pressed.
    m_shape1->setGeometry(QRect(QPoint(L::Shape1OffLeft, L::Shape1Top), L::Shape1));
}

QPushButton* frmStart::addButton(const char* objectName, const char* caption, const QRect& geometry)
{
    auto* button = new WrappingButton(fromUtf8(caption), this);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(geometry);
    button->setFont(buttonFont());
    return button;
}

QLabel* frmStart::addCaption(const char* objectName, const char* caption, const QRect& geometry)
{
    auto* label = new QLabel(fromUtf8(caption), this);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(geometry);
    label->setFont(gameFont(9.75));
    setTextColour(label, Qt::white);
    return label;
}

void frmStart::buildControls()
{
    const bool old = m_edition.startBackgroundPicture;
    const bool games = m_edition.readsGameFiles();
    // The caption says games or collections according to what the edition reads.
    addCaption("Label1", games ? StartText::Games : StartText::Collections, old ? L::old::Label1 : L::Label1);

    if (m_edition.folderChoice) {
        QPushButton* command4 = addButton("Command4", StartText::ChooseFolder, L::Command4);
        connect(command4, &QPushButton::clicked, this, &frmStart::chooseFolder);
    }

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    // The new layout has one list geometry; the old one uses List1 when the cave combo is built
    // for game files, and TallList1 otherwise.
    m_list1->setGeometry(!old ? L::List1 : games ? L::old::List1 : L::old::TallList1);
    m_list1->setFont(buttonFont());
    QPalette dark = m_list1->palette();
    dark.setColor(QPalette::Base, QColor(64, 64, 64));
    dark.setColor(QPalette::Text, Qt::white);
    m_list1->setPalette(dark);
    if (games)
        buildGameChoice();

    if (m_edition.recordings) {
        m_command3 = addButton("Command3", StartText::Replay, L::Command3);
        connect(m_command3, &QPushButton::clicked, this, &frmStart::replayRecording);
    }
    // Its caption comes from the edition and is set after the button is made.
    m_command1 = addButton("Command1", nullptr, old ? L::old::Command1 : L::Command1);
    m_command1->setText(fromUtf8(m_edition.startCaption));
    m_command1->setFont(gameFont(12));
    m_command1->setDefault(true);
    // The same button starts either a game file or a collection, fixed here for the window's life.
    connect(m_command1, &QPushButton::clicked, this, games ? &frmStart::startGameFile : &frmStart::startCollection);
    if (m_edition.editorEntry != EditorEntry::None) {
        m_command2 = addButton("Command2", StartText::Editor, old ? L::old::Command2 : L::Command2);
        connect(m_command2, &QPushButton::clicked, this, &frmStart::openEditor);
        // With a popup menu, openEditor shows the menu instead of calling the editor opener.
        if (m_edition.editorEntry == EditorEntry::PopupMenu)
            buildEditorMenu();
    }
    if (m_edition.helpButton) {
        QPushButton* command5 = addButton("Command5", StartText::Help, L::Command5);
        // Without the player's additions there is no help to show.
        command5->setEnabled(m_edition.playerAdditions);
        // m_helpOpener may be unset; the click then does nothing.
        connect(command5, &QPushButton::clicked, this, [this] {
            if (m_helpOpener)
                m_helpOpener();
        });
    }

    // The blue oval stands behind a pressed button where the window has one.
    if (!old)
        for (QPushButton* button : {m_command1, m_command2, m_command3})
            if (button != nullptr)
                button->installEventFilter(this);

    auto* label3 = new QLabel(fromUtf8(m_edition.label), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setGeometry(L::Label3);
    label3->setFont(gameFont(9.75));
    label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(label3, QColor(255, 0, 0));

    // Focus starts on the list, so the arrow keys move through the files first.
    m_list1->setFocus();
}

void frmStart::buildGameChoice()
{
    addCaption("Label2", StartText::FirstCave, L::old::Label2);
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setGeometry(L::old::Combo1);
    m_combo1->setEditable(false);
    m_combo1->setFont(gameFont(9.75));
    m_combo1->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(64, 64, 64); color: white; }"
                                           "QComboBox QAbstractItemView { background-color: rgb(64, 64, 64);"
                                           " color: white; }"));
    // Connected before load(), so the setCurrentRow(0) in FindColls already fills the combo for
    // the first file.
    connect(m_list1, &QListWidget::currentRowChanged, this, &frmStart::chooseGame);
}

void frmStart::buildEditorMenu()
{
    m_editorMenu = new QMenu(this);
    m_editorMenu->setObjectName(QStringLiteral("EditorMenu"));
    QAction* add = m_editorMenu->addAction(fromUtf8(StartText::AddCollection));
    add->setObjectName(QStringLiteral("mnuAdd"));
    connect(add, &QAction::triggered, this, &frmStart::addCollection);
    QAction* edit = m_editorMenu->addAction(fromUtf8(StartText::EditCollection));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    connect(edit, &QAction::triggered, this, &frmStart::editCollection);
    // Deleting takes a second, deliberate choice in a submenu.
    QMenu* remove = m_editorMenu->addMenu(fromUtf8(StartText::DeleteCollection));
    remove->setObjectName(QStringLiteral("mnuDelete"));
    QAction* sure = remove->addAction(fromUtf8(StartText::DeleteCollectionSure));
    sure->setObjectName(QStringLiteral("mnuDeleteSure"));
    connect(sure, &QAction::triggered, this, &frmStart::deleteCollection);
}

QWidget* frmStart::Shape1() const
{
    return m_shape1;
}

QString frmStart::defaultCollFolder() const
{
    // A program folder P and an edition folderName F give P/F.
    return m_programFolder + QLatin1Char('/') + fromUtf8(m_edition.folderName);
}

void frmStart::load()
{
    // Always goes back to the edition's default folder, dropping any folder chosen or opened
    // earlier.
    CollFolder = defaultCollFolder();
    FindColls();
}

void frmStart::FindColls()
{
    // All three are cleared first, so relisting a missing or empty folder leaves nothing stale.
    m_files.clear();
    m_list1->clear();
    if (m_combo1 != nullptr)
        m_combo1->clear();
    const auto listed = m_edition.readsGameFiles() ? listGameFiles(CollFolder, m_edition)
                                                   : listCollections(CollFolder, m_edition);
    for (const ListedCollection& collection : listed) {
        // Row i of the list and m_files[i] always name the same file, which selectedPath relies
        // on.
        m_files << collection.fileName;
        m_list1->addItem(collection.name);
    }
    if (!m_files.isEmpty())
        m_list1->setCurrentRow(0);
}

QString frmStart::selectedPath() const
{
    const int row = m_list1->currentRow();
    // No selection, or an empty list, gives an empty path, which every caller treats as nothing to
    // do.
    if (row < 0 || row >= m_files.size())
        return {};
    return QDir(CollFolder).filePath(m_files[row]);
}

void frmStart::chooseGame(int row)
{
    // Cleared before the range check, so an invalid row leaves the combo empty and Start refuses.
    m_combo1->clear();
    if (row < 0 || row >= m_files.size())
        return;
    for (const StartingCave& cave : listStartingCaves(QDir(CollFolder).filePath(m_files[row]), m_edition))
        m_combo1->addItem(cave.name, cave.number);
    if (m_combo1->count() > 0)
        m_combo1->setCurrentIndex(0);
}

void frmStart::startGameFile()
{
    const QString path = selectedPath();
    // Nothing happens without a selected file, a playable one and a chosen cave; playable itself
    // shows why a file fails.
    if (path.isEmpty() || !playable(path) || m_combo1->currentIndex() < 0)
        return;
    hide();
    // Game files start with the edition's fixed points, or 0 when it has none.
    m_hra.startGame(path, m_combo1->currentData().toInt(), m_edition.fixedStartingPoints.value_or(0));
}

void frmStart::startCollection()
{
    const QString path = selectedPath();
    // A non-empty path means a valid row, so currentItem is set; the list text becomes the
    // collection's title.
    if (!path.isEmpty() && playable(path))
        startCollectionFile(path, m_list1->currentItem()->text());
}

bool frmStart::playable(const QString& path)
{
    const std::string file = localPath(path);
    // The fault is a message text; no text means the file can be played.
    const std::optional<std::string> fault =
        m_edition.readsGameFiles() ? gameFileFault(file, m_edition.caveStore) : collectionFileFault(file);
    if (fault)
        m_dialogs.message(this, QString::fromStdString(*fault), QString::fromUtf8(ApplicationTitle),
                          MessageIcon::Error, MessageButtons::Ok);
    return !fault;
}

bool frmStart::startCollectionFile(const QString& path, const QString& title)
{
    const auto start = readCollectionStart(path, m_edition);
    // The file went away since it was listed or checked.
    if (!start)
        return false;

    // Cleared first, so the caves of a collection started earlier do not linger in the dialog.
    m_poSt->clearCaves();
    m_poSt->setCollectionTexts(title, start->author, start->description);
    for (const StartingCave& cave : start->caves)
        m_poSt->addCave(cave.name, cave.number);
    // The first listed cave is preselected.
    m_poSt->Combo1()->setCurrentIndex(0);
    m_poSt->setGame(path, start->points);
    // The title of the congratulation at the end of the collection.
    m_hra.setCollectionTitle(title);

    // The start window hides and the dialog takes its place; OK or the close box decides what
    // comes next.
    hide();
    m_poSt->show();
    // Focus goes to OK, so Enter starts the chosen cave.
    m_poSt->Command1()->setFocus();
    return true;
}

bool frmStart::listFolderOf(const QString& path)
{
    const QFileInfo file(path);
    // CollFolder moves to the file's folder even when the file is then not found in the list.
    CollFolder = file.absolutePath();
    FindColls();
    const qsizetype row = m_files.indexOf(file.fileName());
    // A file the edition's pattern does not match is not listed, so this returns false.
    if (row < 0)
        return false;
    m_list1->setCurrentRow(static_cast<int>(row));
    return true;
}

void frmStart::openFile(const QString& given)
{
    // Made absolute first, so absolutePath gives a real folder for listFolderOf.
    const QString path = QFileInfo(given).absoluteFilePath();
    const std::string file = localPath(path);
    std::optional<std::string> fault =
        m_edition.readsGameFiles() ? gameFileFault(file, m_edition.caveStore) : collectionFileFault(file);
    // Only a file without a fault is listed; an unlisted collection can still be started from its
    // path.
    const bool listed = !fault && listFolderOf(path);
    // A game file is started from the list, which holds only the files that the edition's pattern matches.
    if (!listed && !fault && m_edition.readsGameFiles())
        fault = unreadableGameFileText(file);
    if (fault) {
        // On any fault the window returns to the default folder before showing the message.
        load();
        m_dialogs.message(this, QString::fromStdString(*fault), QString::fromUtf8(ApplicationTitle),
                          MessageIcon::Error, MessageButtons::Ok);
        show();
        return;
    }
    if (m_edition.readsGameFiles()) {
        // A game file is only selected in the list; the player then picks a cave and presses
        // Start.
        show();
        return;
    }
    // An unlisted collection takes its title from the name read from its own file.
    if (!startCollectionFile(path, listed ? m_list1->currentItem()->text() : fromCp1250(readCollectionName(file))))
        show();
}

void frmStart::openEditor()
{
    if (m_editorMenu != nullptr) {
        // The menu pops up just below the Editor button's left corner, in screen coordinates.
        m_editorMenu->popup(m_command2->mapToGlobal(QPoint(0, m_command2->height())));
        return;
    }
    if (!m_editorOpener)
        return;
    hide();
    // Hidden before the opener runs; nothing here shows it again.
    m_editorOpener();
}

void frmStart::addCollection()
{
    const QString title = fromUtf8(StartText::WindowTitle);
    // The offered name comes from the clock, so each prompt offers a fresh default.
    QString offered = defaultCollectionFileName(m_clock());
    for (;;) {
        const QString answer = m_dialogs.inputBox(this, fromUtf8(StartText::NewFilePrompt), title, offered);
        // Reset after every answer, so a retry after the overwrite question offers a new default;
        // only a bad name offers the typed text again.
        offered = defaultCollectionFileName(m_clock());
        // An empty answer ends without writing anything.
        if (answer.isEmpty())
            return;
        // The check sees the name with the collection ending taken off; the path below adds .tp
        // itself.
        const QString name = withoutCollectionEnding(answer);
        if (!isPlainFileName(name)) {
            m_dialogs.message(this, fromUtf8(StartText::BadFileName), title, MessageIcon::Error, MessageButtons::Ok);
            // Back with what was typed, to be mended rather than typed again.
            offered = answer;
            continue;
        }
        const QString path = CollFolder + QLatin1Char('/') + name + QStringLiteral(".tp");
        // Any answer but Yes to the overwrite question asks for a name again.
        if (QFileInfo::exists(path) &&
            m_dialogs.message(this, fromUtf8(StartText::OverwriteQuestion).arg(path),
                              fromUtf8(StartText::OverwriteTitle), MessageIcon::Question,
                              MessageButtons::YesNo) != MessageAnswer::Yes)
            continue;

        // The folder may not be there yet on a fresh copy of the program.
        QDir().mkpath(CollFolder);
        const SaveResult saved =
            writeCollection(QFile::encodeName(path).toStdString(), collectionForNewFile(name, m_edition));
        if (!saved)
            m_dialogs.message(this,
                              fromUtf8(StartText::NewCollectionNotSaved)
                                  .arg(path, QString::fromStdString(saved.reason)),
                              title, MessageIcon::Error, MessageButtons::Ok);
        // Relisted whether or not the write worked, so the list shows what is on disk.
        FindColls();
        return;
    }
}

void frmStart::editCollection()
{
    const QString path = selectedPath();
    if (path.isEmpty() || !m_collectionOpener)
        return;
    hide();
    // A false result from the opener brings the start window back; on true it stays hidden.
    if (!m_collectionOpener(path))
        show();
}

void frmStart::deleteCollection()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    QFile file(path);
    // A failed remove shows the path and the error; the list is refreshed either way.
    if (!file.remove())
        m_dialogs.message(this,
                          fromUtf8(StartText::CollectionNotDeleted).arg(path, file.errorString()),
                          fromUtf8(StartText::WindowTitle), MessageIcon::Error, MessageButtons::Ok);
    FindColls();
}

void frmStart::replayRecording()
{
    const QString path = m_dialogs.ShowOpenDialog(
        this, fromUtf8(StartText::OpenRecordingTitle),
        {FileFilter{fromUtf8(StartText::RecordingFilter), fromUtf8(StartText::RecordingPattern)}}, m_programFolder,
        FileDialogOption::FileMustExist | FileDialogOption::HideReadOnly);
    // An empty path starts nothing.
    if (path.isEmpty())
        return;
    hide();
    // A recording that cannot be played makes the game window hand back at once (gameEnded).
    m_hra.startReplay(path);
}

void frmStart::chooseFolder()
{
    const QString folder = m_dialogs.BrowseForFolder(this, fromUtf8(StartText::FolderPrompt));
    // An empty answer keeps the current folder.
    if (folder.isEmpty())
        return;
    // The chosen folder holds until load(), which openFile calls on a faulty file.
    CollFolder = folder;
    FindColls();
}

void frmStart::closeEvent(QCloseEvent* event)
{
    // Closing the start window closes MIDI and asks the program to end, through the same signal
    // Hra uses after a collection's last cave.
    m_midi.CloseMidi();
    event->accept();
    emit programEndRequested();
}

void frmStart::keyPressEvent(QKeyEvent* event)
{
    // Start is the default button: Enter presses it, unless the focus is on another button, which Enter
    // presses instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused != nullptr && focused->isEnabled() ? focused : m_command1)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmStart::eventFilter(QObject* watched, QEvent* event)
{
    const auto* button = qobject_cast<QPushButton*>(watched);
    if (button != nullptr && (event->type() == QEvent::MouseButtonPress ||
                              event->type() == QEvent::MouseButtonDblClick)) {
        // A press or double-click puts the oval Shape1LeftOfButton pixels to the left of the
        // button, at the fixed top.
        m_shape1->move(button->x() - L::Shape1LeftOfButton, L::Shape1Top);
    } else if (button != nullptr && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        m_shape1->move(L::Shape1OffLeft, L::Shape1Top);
    }
    // The base filter passes the event on, so the button still gets its click.
    return QWidget::eventFilter(watched, event);
}

} // namespace zovuz
