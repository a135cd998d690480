/*
 * Shows the program's boxes and file dialogs with Qt: message and choice boxes with Czech captions
 * and plain text, an input box, and open, save and folder dialogs built on Qt's own widgets. Each
 * method holds an ActivationReturn while its box is open, so the owner's window is activated again
 * when the box closes. qtNameFilter and extensionOfPattern turn a FileFilter into Qt's filter text
 * and the suffix added to a name typed without one.
 */
#include "dialogs/qt_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace zovuz {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    // MessageIcon::None gives no icon.
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The file dialog shared by opening and saving: Qt's own widgets, so that it looks and behaves the same on
// every desktop and the tests can drive it.
void prepareFileDialog(QFileDialog& dialog, const QString& title, const FileFilters& filters,
                       const QString& initialFolder)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(title);
    dialog.setDirectory(initialFolder);
    QStringList names;
    for (const FileFilter& filter : filters)
        names << qtNameFilter(filter);
    dialog.setNameFilters(names);
    // With no filters no default suffix is set.
    if (!filters.isEmpty())
        dialog.setDefaultSuffix(extensionOfPattern(filters.front().pattern));
    // A name typed without an extension gets the one of the filter in use.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters, names](const QString& chosen) {
        // The chosen text is one of the names built by qtNameFilter, so its index picks the
        // matching filter.
        const qsizetype index = names.indexOf(chosen);
        if (index >= 0)
            dialog.setDefaultSuffix(extensionOfPattern(filters[index].pattern));
    });
}

// Gives the owner's window the activation back when the box closes: a desktop without a window manager gives it
// to no window, and the owner's shortcuts would wait for a click.
class ActivationReturn {
public:
    // The top-level window of the owner; the QPointer turns null if that window is destroyed while
    // the box is open, and the destructor then does nothing.
    explicit ActivationReturn(QWidget* owner) : m_window(owner != nullptr ? owner->window() : nullptr) {}
    ~ActivationReturn()
    {
        // A hidden window is not activated.
        if (m_window && m_window->isVisible())
            m_window->activateWindow();
    }
    ActivationReturn(const ActivationReturn&) = delete;
    ActivationReturn& operator=(const ActivationReturn&) = delete;

private:
    QPointer<QWidget> m_window;
};

QString chosenPath(QFileDialog& dialog)
{
    // A cancel or an empty selection gives the empty text; the path is trimmed of surrounding
    // whitespace.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().trimmed();
}

} // namespace

QString qtNameFilter(const FileFilter& filter)
{
    // A description with its own "(", as "Sady komnat pro Zovuza (*.tp)", stands as it is;
    // "Záznamy her" with "*.tpr" becomes "Záznamy her (*.tpr)".
    if (filter.description.contains(QLatin1Char('(')))
        return filter.description;
    return filter.description + QStringLiteral(" (") + filter.pattern + QLatin1Char(')');
}

QString extensionOfPattern(const QString& pattern)
{
    // "*.tp" gives "tp"; "*" has no dot, and "*.*" or "*.t?r" still hold a wildcard after the dot,
    // so these give the empty text.
    const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString extension = pattern.mid(dot + 1);
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return {};
    return extension;
}

MessageAnswer QtDialogs::message(QWidget* owner, const QString& text, const QString& title, MessageIcon icon,
                                 MessageButtons buttons)
{
    const ActivationReturn activationReturn(owner);
    // An empty title takes the program's title.
    QMessageBox box(qtIcon(icon), title.isEmpty() ? QString::fromUtf8(ApplicationTitle) : title, text,
                    QMessageBox::NoButton, owner);
    // Congratulations, names and paths come from files: shown as they stand, never as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    // Ok presses OK on Escape and YesNo presses Ne; in the boxes with Storno its reject role makes
    // it the Escape button.
    switch (buttons) {
    case MessageButtons::Ok:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
        break;
    case MessageButtons::OkCancel:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("Storno"), QMessageBox::RejectRole);
        break;
    case MessageButtons::YesNo:
        yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
        box.setEscapeButton(no);
        break;
    case MessageButtons::YesNoCancel:
        yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
        box.addButton(QStringLiteral("Storno"), QMessageBox::RejectRole);
        break;
    }
    // OK, or Ano when the box has no OK.
    box.setDefaultButton(ok != nullptr ? ok : yes);
    box.exec();
    const auto* clicked = box.clickedButton();
    if (clicked == ok)
        return MessageAnswer::Ok;
    if (clicked == yes)
        return MessageAnswer::Yes;
    if (clicked == no)
        return MessageAnswer::No;
    // Storno or closing the box gives Cancel, but a box with only OK answers Ok.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

int QtDialogs::choice(QWidget* owner, const QString& text, const QString& title, MessageIcon icon,
                      const QStringList& buttons)
{
    const ActivationReturn activationReturn(owner);
    QMessageBox box(qtIcon(icon), title.isEmpty() ? QString::fromUtf8(ApplicationTitle) : title, text,
                    QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> added;
    // Each button takes the accept role; only its place in the list tells which was pressed.
    for (const QString& caption : buttons)
        added << box.addButton(caption, QMessageBox::AcceptRole);
    // With no buttons the box is not shown at all.
    if (added.isEmpty())
        return -1;
    box.setDefaultButton(static_cast<QPushButton*>(added.front()));
    box.setEscapeButton(added.back());
    box.exec();
    const qsizetype pressed = added.indexOf(box.clickedButton());
    // A press the list does not hold counts as the last button: with A, B and C, closing the box
    // gives 2.
    return int(pressed >= 0 ? pressed : added.size() - 1);
}

QString QtDialogs::inputBox(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultText)
{
    const ActivationReturn activationReturn(owner);
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title.isEmpty() ? QString::fromUtf8(ApplicationTitle) : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Storno"));
    // A cancel gives the empty text, the same as an accepted empty field.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

QString QtDialogs::ShowOpenDialog(QWidget* owner, const QString& title, const FileFilters& filters,
                                  const QString& initialFolder, FileDialogOptions options)
{
    const ActivationReturn activationReturn(owner);
    QFileDialog dialog(owner);
    prepareFileDialog(dialog, title, filters, initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // With FileMustExist only an existing file can be chosen.
    dialog.setFileMode(options.testFlag(FileDialogOption::FileMustExist) ? QFileDialog::ExistingFile
                                                                          : QFileDialog::AnyFile);
    return chosenPath(dialog);
}

QString QtDialogs::ShowSaveDialog(QWidget* owner, const QString& title, const FileFilters& filters,
                                  const QString& initialFolder, FileDialogOptions options,
                                  const QString& defaultExtension)
{
    const ActivationReturn activationReturn(owner);
    // The suggested default extension ("*.tpn" for recordings) is not a usable suffix; the filter's is.
    (void)defaultExtension;
    QFileDialog dialog(owner);
    prepareFileDialog(dialog, title, filters, initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without PromptOverwrite an existing file is chosen without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.testFlag(FileDialogOption::PromptOverwrite));
    return chosenPath(dialog);
}

QString QtDialogs::BrowseForFolder(QWidget* owner, const QString& title)
{
    const ActivationReturn activationReturn(owner);
    QFileDialog dialog(owner);
    // The folder chooser takes no filters; it shares only the non-native widgets with the file
    // dialogs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Like the file dialogs, the folder chooser starts in the program's folder, where its collections are.
    dialog.setDirectory(m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder);
    return chosenPath(dialog);
}

} // namespace zovuz
