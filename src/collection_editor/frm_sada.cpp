/*
 * Shows a CollectionModel in a fixed-size dialog-like main window and turns widget signals, menu
 * items, shortcuts and buttons into model calls. The constructor builds the widgets, then either
 * the menus or a column of buttons, then fills everything from the model, so showMarks always
 * finds the actions or buttons it touches. Each command first brings pending box edits into the
 * model with commitBoxes where it reads them, calls the model, and then refreshes the view:
 * showCollection for a whole new collection, GetNames when the cave list changed, showMarks when
 * only the marks could change. m_filling and m_lastInsert are shared between the box handlers so
 * that filling the boxes from the model is not taken for typing and an over-long description is
 * cut back only in what was just inserted.
 */
#include "collection_editor/frm_sada.h"

#include "collection_editor/sada_texts.h"
#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"
#include "verification/search_watch.h"
#include "verification/verification_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace zovuz {

namespace {

// The description box breaks lines with "\n"; the collection keeps the "\r\n" of its text files.
QString shownDescription(const std::string& bytes)
{
    // Decodes the Windows-1250 bytes and turns each "\r\n" into "\n", so "a\r\nb" shows as two
    // lines "a" and "b".
    return fromCp1250(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string typedDescription(QString text)
{
    // The text is taken by value, so replacing "\n" with "\r\n" changes only the copy before it is
    // encoded back to Windows-1250.
    return toCp1250(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

// The bytes the description takes in the collection: every character one, a line break two.
qsizetype descriptionBytes(QStringView text)
{
    // Counts the text in shown form: "ab\ncd" has five characters and one line break, so six
    // bytes, as the stored "ab\r\ncd" takes.
    return text.size() + text.count(QLatin1Char('\n'));
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The point size is scaled by the factor (1.5 gives 9 pt from 6 pt) and boldness is set rather
// than toggled.
QFont enlarged(QFont font, qreal factor, bool bold)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

} // namespace

// m_loading is declared before m_collectionDialogs, so it already exists when the dialogs take it;
// the verifier is kept only when the edition verifies caves, and every verification item depends
// on it being non-null.
frmSada::frmSada(Dialogs& dialogs, QString dialogFolder, const Edition& edition, CaveVerifier* verifier,
                 QWidget* parent)
    : QMainWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs),
      m_edition(edition),
      m_menus(edition.collectionEditorMenus),
      m_model(edition),
      m_collectionDialogs(dialogs, this, m_loading, std::move(dialogFolder)),
      m_verifier(edition.caveVerification ? verifier : nullptr),
      m_searchSeconds(DefaultSearchSeconds)
{
    setObjectName(QStringLiteral("frmSada"));
    setWindowTitle(fromUtf8(SadaText::WindowTitle));
    // Widgets and menus must exist before showCollection, because showMarks dereferences the
    // actions or buttons of the chosen layout.
    buildWidgets();
    if (m_menus)
        buildMenus();
    showCollection();
    // The size is fixed only after the boxes and list hold their contents, so the hint reflects
    // the filled window.
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmSada::~frmSada() = default;

// --- Building the window ----------------------------------------------------------

void frmSada::buildWidgets()
{
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(10, 8, 10, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);

    List1 = new QListWidget(central);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFixedSize(260, 330);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);

    Text3 = new QLineEdit(central);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFont(enlarged(Text3->font(), 1.5, true));
    // The name box stops at MaxNameLength characters; the author box below keeps the same limit.
    Text3->setMaxLength(MaxNameLength);

    Text1 = new QLineEdit(central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(MaxNameLength);

    Text4 = new QPlainTextEdit(central);
    Text4->setObjectName(QStringLiteral("Text4"));
    // Tab moves the focus to the next box instead of being typed into the description.
    Text4->setTabChangesFocus(true);

    txtBody = new QLineEdit(central);
    txtBody->setObjectName(QStringLiteral("txtBody"));
    txtBody->setFont(enlarged(txtBody->font(), 1.8, true));
    txtBody->setStyleSheet(QStringLiteral("QLineEdit { color: white; background-color: rgb(64, 64, 64); }"));
    txtBody->setAlignment(Qt::AlignCenter);
    // Wide enough for six digits in the enlarged font plus 16 pixels for the frame and margins.
    txtBody->setFixedWidth(txtBody->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    // The filter lets eventFilter select the text on entry and commit the points when the focus
    // leaves.
    txtBody->installEventFilter(this);

    // The changed mark tells, it is never clicked.
    Chg = new QCheckBox(central);
    Chg->setObjectName(QStringLiteral("Chg"));
    Chg->setEnabled(false);
    Chg->setVisible(m_menus);

    // Without menus the buttons stand between the cave list and the boxes.
    const int box = m_menus ? 1 : 2;
    grid->addWidget(caption(fromUtf8(SadaText::Caves), central), 0, 0);
    grid->addWidget(List1, 1, 0, 7, 1);
    if (!m_menus)
        grid->addWidget(buildButtons(central), 1, 1, 7, 1, Qt::AlignTop);
    grid->addWidget(caption(fromUtf8(SadaText::Name), central), 0, box);
    grid->addWidget(Chg, 0, box + 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(Text3, 1, box, 1, 2);
    grid->addWidget(caption(fromUtf8(SadaText::Author), central), 2, box, 1, 2);
    grid->addWidget(Text1, 3, box, 1, 2);
    grid->addWidget(caption(fromUtf8(SadaText::Description), central), 4, box, 1, 2);
    grid->addWidget(Text4, 5, box, 1, 2);
    grid->addWidget(caption(fromUtf8(SadaText::StartingPoints), central), 6, box, 1, 2);
    grid->addWidget(txtBody, 7, box, 1, 2, Qt::AlignLeft);
    // Row 5 holds the description, so it alone absorbs the spare height of the list rows beside
    // it.
    grid->setRowStretch(5, 1);
    grid->setColumnMinimumWidth(box, 330);
    setCentralWidget(central);

    connect(List1, &QListWidget::currentRowChanged, this, &frmSada::selectionChanged);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { editCave(); });
    // textEdited is emitted only for user edits, not for setText, so showCollection filling the
    // box does not mark the collection changed.
    connect(Text3, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.setName(toCp1250(text));
        showMarks();
    });
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.setAuthor(toCp1250(text));
        showMarks();
    });
    // Records where the document changed and how many characters came in; descriptionChanged reads
    // this as the span of the edit that triggered it.
    connect(Text4->document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        m_lastInsert = {position, added};
    });
    // Every text change, typed or pasted, goes through descriptionChanged, which may cut it back
    // before the model sees it.
    connect(Text4, &QPlainTextEdit::textChanged, this, &frmSada::descriptionChanged);
}

QWidget* frmSada::buildButtons(QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("Buttons"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Each button is stored by its command's index so button() and showMarks can find it; a null
    // member pointer leaves the click unconnected for the caller to wire.
    const auto add = [&](SadaCommand command, const char* objectName, const QString& text, void (frmSada::*run)()) {
        auto* button = new QPushButton(text, column);
        button->setObjectName(QString::fromLatin1(objectName));
        if (run != nullptr)
            connect(button, &QPushButton::clicked, this, run);
        layout->addWidget(button);
        m_buttons[std::size_t(command)] = button;
        return button;
    };
    add(SadaCommand::Nahoru, "Command1", fromUtf8(SadaText::Up), &frmSada::moveUp);
    add(SadaCommand::Dolu, "Command2", fromUtf8(SadaText::Down), &frmSada::moveDown);
    add(SadaCommand::Editovat, "Command3", fromUtf8(SadaText::Edit), &frmSada::editCave);
    add(SadaCommand::Vymazat, "Command4", fromUtf8(SadaText::Delete), &frmSada::deleteCave);
    add(SadaCommand::PridatNovou, "Command5", fromUtf8(SadaText::Add), &frmSada::addNewCave);
    // A push button that stays down: its state is the selected cave's start mark.
    QPushButton* check1 = add(SadaCommand::MuzeBytPocatecni, "Check1", fromUtf8(SadaText::StartMarkButton),
                              &frmSada::toggleStartMark);
    check1->setCheckable(true);
    layout->addSpacing(12);
    add(SadaCommand::Gratulace, "Command7", fromUtf8(SadaText::CongratulationButton), &frmSada::editCongratulation);
    add(SadaCommand::Zavrit, "Command6", fromUtf8(SadaText::CloseCollection), nullptr);
    // Close goes through QWidget::close, so closeEvent decides whether the window may actually
    // close.
    connect(m_buttons[std::size_t(SadaCommand::Zavrit)], &QPushButton::clicked, this, &QWidget::close);
    return column;
}

QAction* frmSada::addCommand(QMenu* menu, SadaCommand command, const QString& text, const QKeySequence& shortcut,
                             void (frmSada::*run)())
{
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, run);
    m_actions[std::size_t(command)] = action;
    return action;
}

void frmSada::buildMenus()
{
    QMenu* sada = menuBar()->addMenu(fromUtf8(SadaText::MenuCollection));
    addCommand(sada, SadaCommand::Nova, fromUtf8(SadaText::New), QKeySequence(Qt::CTRL | Qt::Key_N),
               &frmSada::newCollection);
    addCommand(sada, SadaCommand::Otevrit, fromUtf8(SadaText::Open), QKeySequence(Qt::CTRL | Qt::Key_O),
               &frmSada::openCollection);
    addCommand(sada, SadaCommand::Ulozit, fromUtf8(SadaText::Save), QKeySequence(Qt::CTRL | Qt::Key_S),
               &frmSada::saveCollection);
    // An empty key sequence leaves "Save as" without a shortcut.
    addCommand(sada, SadaCommand::UlozitJako, fromUtf8(SadaText::SaveAs), {}, &frmSada::saveCollectionAs);
    sada->addSeparator();
    addCommand(sada, SadaCommand::Gratulace, fromUtf8(SadaText::Congratulation),
               QKeySequence(Qt::CTRL | Qt::Key_G), &frmSada::editCongratulation);
    sada->addSeparator();
    // Like the close button, this item only requests a close and leaves the decision to
    // closeEvent.
    QAction* zavrit = sada->addAction(fromUtf8(SadaText::Close));
    connect(zavrit, &QAction::triggered, this, &QWidget::close);
    m_actions[std::size_t(SadaCommand::Zavrit)] = zavrit;

    QMenu* komnaty = menuBar()->addMenu(fromUtf8(SadaText::MenuCaves));
    addCommand(komnaty, SadaCommand::Zkopirovat, fromUtf8(SadaText::Copy),
               QKeySequence(Qt::CTRL | Qt::Key_Insert), &frmSada::copyCave);
    addCommand(komnaty, SadaCommand::Vlozit, fromUtf8(SadaText::Paste),
               QKeySequence(Qt::SHIFT | Qt::Key_Insert), &frmSada::pasteCave);
    addCommand(komnaty, SadaCommand::PridatNovou, fromUtf8(SadaText::AddNew), QKeySequence(Qt::Key_F3),
               &frmSada::addNewCave);
    addCommand(komnaty, SadaCommand::Editovat, fromUtf8(SadaText::Edit), QKeySequence(Qt::Key_F4),
               &frmSada::editCave);
    QMenu* presunout = komnaty->addMenu(fromUtf8(SadaText::Move));
    addCommand(presunout, SadaCommand::Nahoru, fromUtf8(SadaText::Up), QKeySequence(Qt::Key_F5), &frmSada::moveUp);
    addCommand(presunout, SadaCommand::Dolu, fromUtf8(SadaText::Down), QKeySequence(Qt::Key_F6), &frmSada::moveDown);
    addCommand(komnaty, SadaCommand::Vymazat, fromUtf8(SadaText::Delete), QKeySequence(Qt::Key_F8),
               &frmSada::deleteCave);
    addCommand(komnaty, SadaCommand::MuzeBytPocatecni, fromUtf8(SadaText::StartMark),
               QKeySequence(Qt::Key_F9), &frmSada::toggleStartMark)
        ->setCheckable(true);
    // m_verifier is null unless the edition verifies caves, so only such editions get this item.
    if (m_verifier != nullptr) {
        komnaty->addSeparator();
        addCommand(komnaty, SadaCommand::OveritVsechny, QString::fromUtf8(VerificationText::VerifyAllItem), {},
                   &frmSada::verifyAllCaves);
    }
    // The paste item follows the buffer also while the menu is closed, so that its shortcut obeys the same rule.
    connect(komnaty, &QMenu::aboutToShow, this, &frmSada::showMarks);

    QMenu* napoveda = menuBar()->addMenu(fromUtf8(SadaText::MenuHelp));
    // The three help items are stored under their own commands so action() can reach them like any
    // other item.
    const std::array<std::pair<SadaCommand, HelpTopic>, 3> topics{{
        {SadaCommand::OZovuzovi, HelpTopic::About},
        {SadaCommand::JakEditovat, HelpTopic::Editing},
        {SadaCommand::ChovaniHry, HelpTopic::Objects},
    }};
    for (const auto& [command, topic] : topics) {
        const std::string_view title = helpTitle(topic);
        QAction* item = napoveda->addAction(fromUtf8(title));
        // Each item's lambda holds its own copy of the topic it was built for.
        connect(item, &QAction::triggered, this, [this, topic = topic] { showHelp(topic); });
        m_actions[std::size_t(command)] = item;
    }
}

// --- Showing the model ----------------------------------------------------------

void frmSada::GetNames(int Sel)
{
    // The blocker keeps clear and setCurrentRow from reaching selectionChanged, which is why the
    // model is selected explicitly below.
    const QSignalBlocker blocker(List1);
    List1->clear();
    for (const std::string& entry : m_model.listEntries())
        List1->addItem(QString::fromStdString(entry));
    // An out-of-range Sel falls back to the last row: with 5 caves, Sel 7 gives row 4 and model
    // cave 5; with no caves the row is -1 and cave 0 is selected.
    const int row = Sel >= 0 && Sel < m_model.CaveCount() ? Sel : m_model.CaveCount() - 1;
    List1->setCurrentRow(row);
    // The model counts caves from 1, the list rows from 0.
    m_model.select(row + 1);
    showMarks();
}

void frmSada::showCollection()
{
    // Stops descriptionChanged from writing the description back into the model while setPlainText
    // fills the box.
    m_filling = true;
    Text3->setText(fromCp1250(m_model.name()));
    Text1->setText(fromCp1250(m_model.author()));
    Text4->setPlainText(shownDescription(m_model.description()));
    txtBody->setText(QString::fromStdString(m_model.pointsText()));
    m_filling = false;
    // The list is rebuilt last so that it and the marks follow the collection just shown.
    GetNames(m_model.CurCave() - 1);
}

void frmSada::showMarks()
{
    Chg->setChecked(m_model.isChanged());
    const CollectionModel::TickItem tick = m_model.startMarkItem();
    // Without menus there is no paste item and no tick item, so only the push button mirrors the
    // start mark; action() would return null here.
    if (!m_menus) {
        QPushButton* check1 = button(SadaCommand::MuzeBytPocatecni);
        check1->setChecked(tick.checked);
        check1->setEnabled(tick.enabled);
        return;
    }
    action(SadaCommand::Vlozit)->setEnabled(m_model.canPaste());
    QAction* first = action(SadaCommand::MuzeBytPocatecni);
    first->setChecked(tick.checked);
    first->setEnabled(tick.enabled);
}

void frmSada::selectionChanged(int row)
{
    // A cleared list reports row -1, which must not select anything in the model.
    if (row < 0)
        return;
    m_model.select(row + 1);
    showMarks();
}

void frmSada::showEvent(QShowEvent* event)
{
    // Coming back from the cave editor the list shows the names as they are now, the same cave selected.
    GetNames(m_model.CurCave() - 1);
    QMainWindow::showEvent(event);
}

// --- The boxes -------------------------------------------------------------------

void frmSada::descriptionChanged()
{
    // Text placed by showCollection is the model's own and is neither trimmed nor stored again.
    if (m_filling)
        return;
    QString text = Text4->toPlainText();
    // Positive excess means the text, counted as stored bytes, is over the model's limit.
    qsizetype excess = descriptionBytes(text) - qsizetype(m_model.descriptionLimit());
    if (excess > 0) {
        // Too long: as much of what was just typed or pasted goes in as fits, and nothing typed before is cut.
        const qsizetype insertEnd = std::min<qsizetype>(m_lastInsert.position + m_lastInsert.length, text.size());
        qsizetype cutStart = insertEnd;
        // The loop stops at the start of the insertion, so text typed before it is never removed;
        // a removed line break repays two bytes.
        while (excess > 0 && cutStart > m_lastInsert.position) {
            --cutStart;
            excess -= text[cutStart] == QLatin1Char('\n') ? 2 : 1;
        }
        QTextCursor cut(Text4->document());
        cut.setPosition(int(cutStart));
        cut.setPosition(int(insertEnd), QTextCursor::KeepAnchor);
        {
            // Blocking Text4 keeps the removal from re-entering descriptionChanged.
            const QSignalBlocker blocker(Text4);
            cut.removeSelectedText();
        }
        // The text is read again so the model receives exactly what the box now shows.
        text = Text4->toPlainText();
    }
    m_model.setDescription(typedDescription(text));
    showMarks();
}

void frmSada::commitPoints()
{
    // The model returns the points text as it accepted it, and the box shows that form rather than
    // what was typed.
    txtBody->setText(QString::fromStdString(m_model.commitPoints(txtBody->text().toStdString())));
    showMarks();
}

void frmSada::commitBoxes()
{
    // A shortcut or a menu leaves the focus in the points box: what was typed there counts all the same.
    if (txtBody->text().toStdString() != m_model.pointsText())
        commitPoints();
}

bool frmSada::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtBody) {
        if (event->type() == QEvent::FocusIn) {
            // after the click that brought the focus has placed its cursor
            QTimer::singleShot(0, txtBody, [box = txtBody] { box->selectAll(); });
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another box of this window; a box or menu opening over it is no leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                reason != Qt::MenuBarFocusReason)
                commitPoints();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Commands ----------------------------------------------------------------------

void frmSada::Nova()
{
    m_model.Nova();
    showCollection();
}

bool frmSada::openFile(const QString& path)
{
    // QFile::encodeName converts the path to the local 8-bit form the model's file reading uses;
    // the collection is shown even when opening failed.
    const bool opened = m_model.openFile(QFile::encodeName(path).toStdString(), m_collectionDialogs);
    showCollection();
    return opened;
}

void frmSada::newCollection()
{
    // Pending box edits are committed first so the model's question about unsaved changes sees
    // them.
    commitBoxes();
    m_model.newCommand(m_collectionDialogs);
    showCollection();
}

void frmSada::openCollection()
{
    commitBoxes();
    m_model.openCommand(m_collectionDialogs);
    showCollection();
}

void frmSada::saveCollection()
{
    commitBoxes();
    m_model.saveCommand(m_collectionDialogs);
    // Saving changes no caves, so only the changed mark and the tick item need refreshing.
    showMarks();
}

void frmSada::saveCollectionAs()
{
    commitBoxes();
    m_model.saveAsCommand(m_collectionDialogs);
    showMarks();
}

void frmSada::editCongratulation()
{
    commitBoxes();
    m_model.editCongratulation(m_collectionDialogs);
    showMarks();
}

void frmSada::copyCave()
{
    m_model.copyCave();
    showMarks();
}

void frmSada::pasteCave()
{
    // The list is rebuilt only when the model actually pasted a cave.
    if (m_model.pasteCave())
        GetNames(m_model.CurCave() - 1);
}

void frmSada::addNewCave()
{
    m_model.addNewCave();
    GetNames(m_model.CurCave() - 1);
}

void frmSada::editCave()
{
    // Without an opener set through setCaveEditor, editing does nothing.
    if (!m_openInCaveEditor)
        return;
    commitBoxes();
    // beginEdit supplies the selected cave's line that goes to the cave editor.
    const std::string line = m_model.beginEdit();
    // The edition without menus opens the cave without the loading window.
    if (m_menus)
        m_loading.appear();
    m_openInCaveEditor(line);
    // This window hides once the cave editor is open, and showEvent refreshes the list when it
    // comes back.
    hide();
    m_loading.disappear();
}

void frmSada::SetKKKtoK(const std::string& KKK)
{
    // The list is rebuilt so the returned cave's possibly changed name shows at the same position.
    m_model.SetKKKtoK(KKK);
    GetNames(m_model.CurCave() - 1);
}

void frmSada::moveUp()
{
    m_model.moveUp();
    GetNames(m_model.CurCave() - 1);
}

void frmSada::moveDown()
{
    m_model.moveDown();
    GetNames(m_model.CurCave() - 1);
}

void frmSada::deleteCave()
{
    // The model asks through the collection dialogs and reports whether a cave was really deleted.
    if (m_model.deleteSelected(m_collectionDialogs))
        GetNames(m_model.CurCave() - 1);
}

void frmSada::toggleStartMark()
{
    m_model.toggleStartMark();
    showMarks();
}

void frmSada::showHelp(HelpTopic topic)
{
    const std::string_view title = helpTitle(topic);
    const std::string text = helpText(topic);
    m_dialogs.message(this, fromUtf8(text),
                      fromUtf8(title), MessageIcon::Information,
                      MessageButtons::Ok);
}

void frmSada::closeEvent(QCloseEvent* event)
{
    // Box edits are committed before the model judges whether unsaved changes would be lost.
    commitBoxes();
    if (!m_model.mayClose(m_collectionDialogs)) {
        // Storno, or Ano with a save that was cancelled or failed: the collection stays open as it is.
        showMarks();
        event->ignore();
        return;
    }
    event->accept();
    // The verification is abandoned only once the close is accepted, and closed() is emitted last
    // so listeners see a finished window.
    abandonVerification();
    emit closed();
}

} // namespace zovuz
