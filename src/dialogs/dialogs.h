#pragma once

// Every box and file dialog a window shows goes through this interface, so that the windows can be tested with
// answers given from a script. The real one (QtDialogs) uses Qt's message box, input box and file dialogs.

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace zovuz {

// The title of a message box that has none of its own.
inline constexpr const char* ApplicationTitle = "Zovuz beta4";

enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// One entry of a file dialog's list of types: "Záznamy her (*.tpr)" for "*.tpr".
struct FileFilter {
    QString description;
    QString pattern;
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};
using FileFilters = QList<FileFilter>;

enum class FileDialogOption {
    FileMustExist = 0x1,
    PromptOverwrite = 0x2,
    HideReadOnly = 0x4,
};
Q_DECLARE_FLAGS(FileDialogOptions, FileDialogOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileDialogOptions)

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box; closing it by its close box answers Cancel (or Ok when it has only Ok).
    virtual MessageAnswer message(QWidget* owner, const QString& text, const QString& title,
                                  MessageIcon icon = MessageIcon::None, MessageButtons buttons = MessageButtons::Ok) = 0;

    // A modal message box with buttons of its own captions, left to right, the first the default and the last
    // the one Escape presses: the index of the button pressed; closing the box by its close box presses the last.
    virtual int choice(QWidget* owner, const QString& text, const QString& title, MessageIcon icon,
                       const QStringList& buttons) = 0;

    // A modal input box: the text typed, or the empty text when cancelled.
    virtual QString inputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& defaultText = {}) = 0;

    // File dialogs: the full path chosen, or the empty text when cancelled. The default extension is what the
    // caller suggests; a name typed without an extension gets the extension of the chosen filter.
    virtual QString ShowOpenDialog(QWidget* owner, const QString& title, const FileFilters& filters,
                                   const QString& initialFolder, FileDialogOptions options) = 0;
    virtual QString ShowSaveDialog(QWidget* owner, const QString& title, const FileFilters& filters,
                                   const QString& initialFolder, FileDialogOptions options,
                                   const QString& defaultExtension) = 0;

    // The folder chooser: the chosen folder's full path, or the empty text when cancelled.
    virtual QString BrowseForFolder(QWidget* owner, const QString& title) = 0;
};

} // namespace zovuz
