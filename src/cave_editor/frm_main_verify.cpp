// The cave editor's "Ověřit komnatu...": the check's proof shown and marked on the canvas, or the search for a
// winning game behind its progress window, and the game found played in the game window.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include "cave/atomic_file.h"
#include "cave_editor/edit_canvas.h"
#include "cave_editor/frm_main.h"
#include "cave_editor/property_strip.h"
#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"
#include "game/hra.h"
#include "verification/search_progress_dialog.h"
#include "verification/search_watch.h"
#include "verification/verification_texts.h"

namespace zovuz {

void frmMain::buildVerifyItem()
{
    if (m_verifier == nullptr || !m_edition.caveVerification)
        return;
    m_mnuEd->addSeparator();
    m_mnuVerify = m_mnuEd->addAction(QString::fromUtf8(VerificationText::VerifyCaveItem));
    m_mnuVerify->setObjectName(QStringLiteral("mnuVerify"));
    m_mnuVerify->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(m_mnuVerify, &QAction::triggered, this, &frmMain::verifyCave);
}

void frmMain::verifyCave()
{
    if (m_verifier == nullptr)
        return;
    // A value being typed counts; a search already under way is for the cave as it was.
    m_strip->commitFocused();
    m_model.mouseUp();
    cancelSearch();
    m_verifiedLine = m_model.caveLine();

    const std::vector<CaveProof> proofs = m_verifier->check(m_verifiedLine, m_edition);
    if (!proofs.empty()) {
        std::vector<QPoint> cells;
        for (const CaveProof& proof : proofs)
            for (const CaveCell& cell : proof.cells)
                cells.emplace_back(cell.x, cell.y);
        m_canvas->markCells(std::move(cells));
        m_dialogs.message(this, VerificationText::proofMessage(proofs), QString::fromUtf8(VerificationText::Title),
                          MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    m_canvas->markCells({});

    m_search = std::make_unique<SearchWatch>(m_verifier->search(m_verifiedLine, m_edition, m_searchSeconds));
    m_searchProgress = new SearchProgressDialog(m_searchSeconds, this);
    connect(m_searchProgress, &SearchProgressDialog::cancelRequested, this, &frmMain::cancelSearch);
    connect(m_search.get(), &SearchWatch::progressed, m_searchProgress, &SearchProgressDialog::showProgress);
    connect(m_search.get(), &SearchWatch::ended, this, &frmMain::searchEnded);
    m_searchProgress->show();
}

void frmMain::cancelSearch()
{
    if (m_search != nullptr)
        m_search->cancel();
}

void frmMain::searchEnded(const SearchOutcome& outcome)
{
    m_search.release()->deleteLater();
    m_searchProgress->hide();
    m_searchProgress->deleteLater();
    m_searchProgress = nullptr;
    m_verifiedLine.clear();
    // Cancelled by the user, by an edit, by test play or by leaving: nothing to tell.
    if (outcome.cancelled && !outcome.won)
        return;
    if (!outcome.won) {
        m_dialogs.message(this, VerificationText::notFoundMessage(m_searchSeconds),
                          QString::fromUtf8(VerificationText::Title), MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    const int play = m_dialogs.choice(this, VerificationText::wonMessage(outcome),
                                      QString::fromUtf8(VerificationText::Title), MessageIcon::Information,
                                      {QString::fromUtf8(VerificationText::PlaySolution),
                                       QString::fromUtf8(VerificationText::Ok)});
    if (play == 0)
        playSolution(outcome.recording);
}

void frmMain::playSolution(const std::string& recording)
{
    // The game window replays recording files: the solution is written to one of the editor's own.
    if (m_solutionFolder == nullptr)
        m_solutionFolder = std::make_unique<QTemporaryDir>();
    const QString path = m_solutionFolder->filePath(QStringLiteral("reseni.tpr"));
    const SaveResult written =
        m_solutionFolder->isValid() ? writeFileAtomically(QFile::encodeName(path).toStdString(), recording)
                                    : SaveResult{false, VerificationText::NoTemporaryFolder};
    if (!written) {
        m_dialogs.message(this,
                          QString::fromUtf8(VerificationText::CannotPlay) + QLatin1Char('\n') + fromUtf8(written.reason),
                          QString::fromUtf8(VerificationText::Title), MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    m_testPlaying = true;
    hide();
    m_hra.startEditorReplay(path);
}

void frmMain::noteEdit()
{
    if (m_verifiedLine.empty() || m_model.caveLine() == m_verifiedLine)
        return;
    m_verifiedLine.clear();
    m_canvas->markCells({});
    cancelSearch();
}

} // namespace zovuz
