#pragma once

#include <utility>

#include "dialogs/dialogs.h"

namespace zovuz {

// The dialogs of the running program: QMessageBox with Czech buttons, QInputDialog, and Qt's own widget file
// dialogs (the same on every desktop).
class QtDialogs final : public Dialogs {
public:
    // The folder chooser starts in `programFolder` (empty: the executable's folder).
    explicit QtDialogs(QString programFolder = {}) : m_programFolder(std::move(programFolder)) {}

    MessageAnswer message(QWidget* owner, const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons) override;
    int choice(QWidget* owner, const QString& text, const QString& title, MessageIcon icon,
               const QStringList& buttons) override;
    QString inputBox(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultText) override;
    QString ShowOpenDialog(QWidget* owner, const QString& title, const FileFilters& filters,
                           const QString& initialFolder, FileDialogOptions options) override;
    QString ShowSaveDialog(QWidget* owner, const QString& title, const FileFilters& filters,
                           const QString& initialFolder, FileDialogOptions options,
                           const QString& defaultExtension) override;
    QString BrowseForFolder(QWidget* owner, const QString& title) override;

private:
    QString m_programFolder;
};

// "Záznamy her (*.tpr)" and "*.tpr" as Qt's file dialog takes a filter: "Záznamy her (*.tpr)", with the pattern
// added in brackets when the description does not already show it.
QString qtNameFilter(const FileFilter& filter);
// The extension a pattern such as "*.tpr" gives a typed name ("tpr"), or empty for "*" or "*.*".
QString extensionOfPattern(const QString& pattern);

} // namespace zovuz
