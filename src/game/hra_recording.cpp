// Recording and replay on screen, and the boxes a tick asks for (pause, wake-up, comment).

#include <QFile>
#include <QLabel>

#include "cave/atomic_file.h"
#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"
#include "game/hra.h"
#include "game/hra_texts.h"
#include "game/message_bar.h"

namespace zovuz {

namespace {

QString title(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

void Hra::saveRecording()
{
    m_messageBar->recordMark()->hide();
    QString path;
    {
        ModalPause pause(*this);
        path = m_dialogs.ShowSaveDialog(this, title(HraText::SaveRecordingTitle),
                                        {FileFilter{title(HraText::RecordingFilter), title(HraText::RecordingPattern)}},
                                        m_programFolder,
                                        FileDialogOption::PromptOverwrite | FileDialogOption::HideReadOnly,
                                        title(HraText::RecordingDefaultExtension));
    }
    if (path.isEmpty())
        return;
    // Written whole or not at all: a failed save leaves an older file of that name as it was.
    const SaveResult saved = writeFileAtomically(localPath(path), m_engine.savedRecording());
    if (!saved) {
        ModalPause pause(*this);
        m_dialogs.message(this, title(HraText::SaveFailed) + QLatin1Char('\n') + QString::fromStdString(saved.reason),
                          title(ApplicationTitle), MessageIcon::Error, MessageButtons::Ok);
    }
}

bool Hra::Replay()
{
    closeReplayFile();
    std::optional<ReplayReader> reader = ReplayReader::open(localPath(FileName));
    if (!reader) {
        ModalPause pause(*this);
        m_dialogs.message(this, title(HraText::ReplayUnreadable), title(ApplicationTitle), MessageIcon::Error,
                          MessageButtons::Ok);
        return false;
    }
    m_replayReader.emplace(std::move(*reader));
    m_engine.setReplay(true);
    beginSetUp();
    m_engine.Replay(m_replayReader->caveLine(), *m_replayReader);
    endSetUp();
    m_messageBar->replayMark()->show();
    return true;
}

void Hra::closeReplayFile()
{
    m_engine.setReplaySource(nullptr);
    m_replayReader.reset();
}

void Hra::showPauseBox()
{
    ModalPause pause(*this);
    m_dialogs.message(this, title(HraText::Pause), title(HraText::PauseTitle), MessageIcon::None, MessageButtons::Ok);
}

void Hra::showWakeUpBox()
{
    ModalPause pause(*this);
    m_dialogs.message(this, title(HraText::WakeUp), title(HraText::WakeUpTitle), MessageIcon::None,
                      MessageButtons::Ok);
}

std::string Hra::askComment(const std::string& defaultText)
{
    ModalPause pause(*this);
    const QString typed = m_dialogs.inputBox(this, title(HraText::CommentPrompt), title(HraText::CommentTitle),
                                             fromCp1250(defaultText));
    return toCp1250(typed);
}

void Hra::showCommentTooLong(int excess)
{
    ModalPause pause(*this);
    m_dialogs.message(this, commentTooLongText(excess), title(HraText::CommentTooLongTitle), MessageIcon::Error,
                      MessageButtons::Ok);
}

} // namespace zovuz
