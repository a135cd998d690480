/*
 * Answers the Dialogs interface from queues instead of showing anything. Each dialog method packs
 * its arguments into a DialogCall, record appends that call to the log and runs the whileOpen
 * hook, and next then takes the first queued answer for that dialog's kind. Open and Save share
 * one answer queue. With nothing queued, each method returns what closing the box would give.
 */
#include "scripted_dialogs.h"

namespace zovuz::testing {

namespace {

// Pops and returns the oldest scripted answer. An empty queue is left as it is and yields
// `otherwise`, so an unscripted dialog gets the answer a closed box would give.
template <typename T>
T next(std::deque<T>& answers, T otherwise)
{
    if (answers.empty())
        return otherwise;
    T answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedDialogs::record(DialogCall call)
{
    // The call is stored before whileOpen runs, so the hook can already find it through calls().
    // back() is passed because `call` has been moved from.
    m_calls.push_back(std::move(call));
    if (whileOpen)
        whileOpen(m_calls.back());
}

std::vector<DialogCall> ScriptedDialogs::calls(DialogCall::Kind kind) const
{
    // Returns copies in the order the dialogs were shown, or an empty vector when none of that
    // kind was recorded.
    std::vector<DialogCall> found;
    for (const DialogCall& call : m_calls)
        if (call.kind == kind)
            found.push_back(call);
    return found;
}

MessageAnswer ScriptedDialogs::message(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                                       MessageButtons buttons)
{
    // The braces fill DialogCall's fields in declaration order, and the empty braces leave the
    // remaining fields at their defaults.
    record({DialogCall::Kind::Message, title, text, icon, buttons, {}, {}, {}, {}, {}, {}});
    // An Ok-only box closed by a person yields Ok, and any other set of buttons yields Cancel.
    const MessageAnswer closed = buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    return next(m_messageAnswers, closed);
}

int ScriptedDialogs::choice(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                            const QStringList& buttons)
{
    DialogCall call{DialogCall::Kind::Choice, title, text, icon, {}, {}, {}, {}, {}, {}, {}};
    call.choices = buttons;
    // With no answer queued the result is buttons.size() - 1, so three buttons give 2 and an empty
    // list gives -1.
    record(std::move(call));
    // Closed by its close box: the last button.
    return next(m_choiceAnswers, int(buttons.size()) - 1);
}

QString ScriptedDialogs::inputBox(QWidget*, const QString& prompt, const QString& title, const QString& defaultText)
{
    record({DialogCall::Kind::Input, title, prompt, {}, {}, defaultText, {}, {}, {}, {}, {}});
    // An unscripted input box returns the empty QString, not defaultText.
    return next(m_inputAnswers, QString());
}

QString ScriptedDialogs::ShowOpenDialog(QWidget*, const QString& title, const FileFilters& filters,
                                        const QString& initialFolder, FileDialogOptions options)
{
    record({DialogCall::Kind::Open, title, {}, {}, {}, {}, filters, initialFolder, options, {}, {}});
    // Open and Save both draw from m_fileAnswers, so answerFile paths are used in the order either
    // kind of dialog is shown.
    return next(m_fileAnswers, QString());
}

QString ScriptedDialogs::ShowSaveDialog(QWidget*, const QString& title, const FileFilters& filters,
                                        const QString& initialFolder, FileDialogOptions options,
                                        const QString& defaultExtension)
{
    record(
        {DialogCall::Kind::Save, title, {}, {}, {}, {}, filters, initialFolder, options, defaultExtension, {}});
    return next(m_fileAnswers, QString());
}

QString ScriptedDialogs::BrowseForFolder(QWidget*, const QString& title)
{
    // Folders have a queue of their own, and an unscripted folder dialog returns an empty path.
    record({DialogCall::Kind::Folder, title, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    return next(m_folderAnswers, QString());
}

} // namespace zovuz::testing
