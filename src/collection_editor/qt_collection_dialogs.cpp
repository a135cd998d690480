/*
 * Carries the collection editor's questions and file dialogs over to the program's Dialogs.
 * Three-way questions become Ano, Ne or Storno, and deleting asks Yes or No. Open and save dialogs
 * show only collection files and start in the folder given at construction. A chosen path is
 * handed back in the file system's encoding, the empty string when cancelled. workStarted and
 * workFinished show and hide the loading window.
 */
#include "collection_editor/qt_collection_dialogs.h"

#include "collection_editor/frm_loading.h"
#include "collection_editor/sada_texts.h"
#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"

#include <QFile>

#include <utility>

namespace zovuz {

namespace {

// The one filter of collection files; its pattern is also the save dialog's suggested extension.
const FileFilters CollectionFilters{
    {fromUtf8(SadaText::CollectionFilter), fromUtf8(SadaText::CollectionPattern)},
};

std::string pathOf(const QString& chosen)
{
    // A cancelled dialog's empty text becomes the empty string, which callers take as no path.
    return QFile::encodeName(chosen).toStdString();
}

} // namespace

QtCollectionDialogs::QtCollectionDialogs(Dialogs& dialogs, QWidget* owner, frmLoading& loading, QString folder)
    : m_dialogs(dialogs), m_owner(owner), m_loading(loading), m_folder(std::move(folder))
{
}

Answer QtCollectionDialogs::askSaveChanges(const std::string& question)
{
    return askThreeWay(question, SadaText::SaveChangesCaption);
}

Answer QtCollectionDialogs::askSaveOnClose(const std::string& question)
{
    return askThreeWay(question, SadaText::SaveOnCloseCaption);
}

Answer QtCollectionDialogs::askThreeWay(const std::string& question, std::string_view caption)
{
    // Yes gives Ano and No gives Ne; Cancel, also what closing the box answers, gives Storno. Ok
    // can't come from these buttons and is listed so that every answer is handled; it gives Storno
    // as well.
    switch (m_dialogs.message(m_owner, fromUtf8(question), fromUtf8(caption), MessageIcon::Question,
                              MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes: return Answer::Ano;
    case MessageAnswer::No: return Answer::Ne;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel: break;
    }
    return Answer::Storno;
}

bool QtCollectionDialogs::confirmDelete(const std::string& question)
{
    // Only Ano confirms; Ne or closing the box keeps the cave.
    return m_dialogs.message(m_owner, fromUtf8(question), fromUtf8(SadaText::DeleteCaption), MessageIcon::Question,
                             MessageButtons::YesNo) == MessageAnswer::Yes;
}

std::string QtCollectionDialogs::askSavePath()
{
    // PromptOverwrite makes the dialog ask before an existing file is replaced.
    return pathOf(m_dialogs.ShowSaveDialog(m_owner, fromUtf8(SadaText::SaveAsTitle), CollectionFilters,
                                           m_folder,
                                           FileDialogOption::PromptOverwrite | FileDialogOption::HideReadOnly,
                                           fromUtf8(SadaText::CollectionPattern)));
}

std::string QtCollectionDialogs::askOpenPath()
{
    return pathOf(m_dialogs.ShowOpenDialog(m_owner, fromUtf8(SadaText::OpenTitle), CollectionFilters,
                                           m_folder,
                                           FileDialogOption::FileMustExist | FileDialogOption::HideReadOnly));
}

std::optional<std::string> QtCollectionDialogs::askCongratulation(const std::string& current)
{
    // The input box answers a cancel with the empty text, which keeps the congratulation all the same.
    const QString answer = m_dialogs.inputBox(m_owner, fromUtf8(SadaText::CongratulationPrompt),
                                              fromUtf8(ApplicationTitle), fromUtf8(current));
    // Both a cancel and an accepted empty field give nullopt.
    if (answer.isEmpty())
        return std::nullopt;
    return answer.toStdString();
}

void QtCollectionDialogs::showError(const std::string& message)
{
    m_dialogs.message(m_owner, fromUtf8(message), QString::fromUtf8(ApplicationTitle), MessageIcon::Error,
                      MessageButtons::Ok);
}

void QtCollectionDialogs::workStarted()
{
    // Shown on workStarted and hidden on workFinished, so the two are called in pairs.
    m_loading.appear();
}

void QtCollectionDialogs::workFinished()
{
    m_loading.disappear();
}

} // namespace zovuz
