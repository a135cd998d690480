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

// The recording mark is hidden before the save box opens, and the ModalPause lives only in the
// inner block, so it ends when the box closes and before the file is written.
void Hra::saveRecording()
{
    m_messageBar->recordMark()->hide();
    QString path;
    {
        ModalPause pause(*this);
        path = m_dialogs.ShowSaveDialog(this, fromUtf8(HraText::SaveRecordingTitle),
                                        {FileFilter{fromUtf8(HraText::RecordingFilter), fromUtf8(HraText::RecordingPattern)}},
                                        m_programFolder,
                                        FileDialogOption::PromptOverwrite | FileDialogOption::HideReadOnly,
                                        fromUtf8(HraText::RecordingDefaultExtension));
    }
    // An empty path from the save box ends the save here, with nothing written.
    if (path.isEmpty())
        return;
    // Written whole or not at all: a failed save leaves an older file of that name as it was.
    const SaveResult saved = writeFileAtomically(localPath(path), m_engine.savedRecording());
    // On failure the box shows the fixed text and, on its own line, the reason that SaveResult
    // carries.
    if (!saved) {
        ModalPause pause(*this);
        m_dialogs.message(this, fromUtf8(HraText::SaveFailed) + QLatin1Char('\n') + QString::fromStdString(saved.reason),
                          fromUtf8(ApplicationTitle), MessageIcon::Error, MessageButtons::Ok);
    }
}

// Any earlier replay is closed first, so a failed open leaves no reader at all; on success the
// reader is kept in m_replayReader, because the engine is handed it by reference.
bool Hra::Replay()
{
    closeReplayFile();
    std::optional<ReplayReader> reader = ReplayReader::open(localPath(FileName));
    if (!reader) {
        ModalPause pause(*this);
        m_dialogs.message(this, fromUtf8(HraText::ReplayUnreadable), fromUtf8(ApplicationTitle), MessageIcon::Error,
                          MessageButtons::Ok);
        return false;
    }
    m_replayReader.emplace(std::move(*reader));
    m_engine.setReplay(true);
    // Replay mode is set before the cave is set up, and the set-up brackets the engine's replay
    // call; the replay mark shows only once that call has run.
    beginSetUp();
    m_engine.Replay(m_replayReader->caveLine(), *m_replayReader);
    endSetUp();
    m_messageBar->replayMark()->show();
    return true;
}

// The engine's source is cleared before the reader is destroyed, so the engine is never left
// pointing at a freed reader.
void Hra::closeReplayFile()
{
    m_engine.setReplaySource(nullptr);
    m_replayReader.reset();
}

void Hra::showPauseBox()
{
    ModalPause pause(*this);
    m_dialogs.message(this, fromUtf8(HraText::Pause), fromUtf8(HraText::PauseTitle), MessageIcon::None, MessageButtons::Ok);
}

void Hra::showWakeUpBox()
{
    ModalPause pause(*this);
    m_dialogs.message(this, fromUtf8(HraText::WakeUp), fromUtf8(HraText::WakeUpTitle), MessageIcon::None,
                      MessageButtons::Ok);
}

// The default text goes into the box through fromCp1250, and the typed answer comes back through
// toCp1250 as it stands.
std::string Hra::askComment(const std::string& defaultText)
{
    ModalPause pause(*this);
    const QString typed = m_dialogs.inputBox(this, fromUtf8(HraText::CommentPrompt), fromUtf8(HraText::CommentTitle),
                                             fromCp1250(defaultText));
    return toCp1250(typed);
}

void Hra::showCommentTooLong(int excess)
{
    ModalPause pause(*this);
    m_dialogs.message(this, commentTooLongText(excess), fromUtf8(HraText::CommentTooLongTitle), MessageIcon::Error,
                      MessageButtons::Ok);
}

} // namespace zovuz
