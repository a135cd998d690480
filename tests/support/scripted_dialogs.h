#pragma once

// The dialogs of a window under test: every box and file dialog is recorded, and answered from a script instead
// of waiting for a person. An answer not scripted is the one a person closing the box would give (Ok, or Cancel
// and the empty text).

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

#include "dialogs/dialogs.h"

namespace zovuz::testing {

struct DialogCall {
    enum class Kind { Message, Choice, Input, Open, Save, Folder };
    Kind kind;
    QString title;
    QString text; // the message, or the input box's prompt
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    QString defaultText;
    FileFilters filters;
    QString initialFolder;
    FileDialogOptions options;
    QString defaultExtension;
    QStringList choices; // the buttons of a choice box
};

class ScriptedDialogs final : public Dialogs {
public:
    // The answers, in order, for each kind of dialog.
    void answerMessage(MessageAnswer answer) { m_messageAnswers.push_back(answer); }
    // A choice box's answer: the index of its button.
    void answerChoice(int button) { m_choiceAnswers.push_back(button); }
    void answerInput(const QString& text) { m_inputAnswers.push_back(text); }
    void answerFile(const QString& path) { m_fileAnswers.push_back(path); }
    void answerFolder(const QString& path) { m_folderAnswers.push_back(path); }

    // Runs while each dialog is "open", to look at the window behind it.
    std::function<void(const DialogCall&)> whileOpen;

    const std::vector<DialogCall>& calls() const { return m_calls; }
    std::vector<DialogCall> calls(DialogCall::Kind kind) const;
    void clear() { m_calls.clear(); }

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
    void record(DialogCall call);

    std::vector<DialogCall> m_calls;
    std::deque<MessageAnswer> m_messageAnswers;
    std::deque<int> m_choiceAnswers;
    std::deque<QString> m_inputAnswers;
    std::deque<QString> m_fileAnswers;
    std::deque<QString> m_folderAnswers;
};

} // namespace zovuz::testing
