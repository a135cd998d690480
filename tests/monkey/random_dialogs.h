#pragma once
// The dialog seam answered at random: a message or choice box gets one of its own buttons, an input box its
// default, a text of its own or nothing (cancelled), a file or folder dialog a path inside the run's folder or
// nothing. Every path offered lies inside that folder, so that nothing the windows write lands anywhere else.

#include <QString>
#include <QStringList>

#include <vector>

#include "dialogs/dialogs.h"
#include "monkey_random.h"

namespace zovuz::monkey {

class RandomDialogs final : public Dialogs {
public:
    RandomDialogs(MonkeyRandom& random, QString root) : m_random(random), m_root(std::move(root)) {}

    // The paths given to save dialogs whose types list recordings (*.tpr).
    const QStringList& recordingTargets() const { return m_recordingTargets; }
    // How many dialogs were answered.
    int answered() const { return m_answered; }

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
    // A path in one of the run's folders: an existing file or folder, or a new name.
    QString somePath(const FileFilters& filters, bool folder);
    QString someText();

    MonkeyRandom& m_random;
    QString m_root;
    QStringList m_recordingTargets;
    int m_answered = 0;
};

} // namespace zovuz::monkey
