// The collection editor's "Ověřit všechny komnaty...": each cave checked, and searched where nothing proves it
// unwinnable, one after another behind a progress window; then the table of verdicts and the winning games saved
// beside the collection on request.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cave/atomic_file.h"
#include "cave/cave_line.h"
#include "collection_editor/frm_sada.h"
#include "collection_editor/verification_report.h"
#include "dialogs/dialogs.h"
#include "dialogs/qt_text.h"
#include "verification/search_progress_dialog.h"
#include "verification/search_watch.h"
#include "verification/verification_texts.h"

namespace zovuz {

namespace {

// NAME_NN.tpr: the collection file's name without its extension, and the cave's number in two digits.
QString solutionFileName(const QString& baseName, int cave)
{
    // With "sada" and cave 7 the name is "sada_07.tpr"; the width 2 is only a minimum, so cave 123
    // gives "sada_123.tpr".
    return QStringLiteral("%1_%2.tpr").arg(baseName).arg(cave, 2, 10, QLatin1Char('0'));
}

} // namespace

void frmSada::verifyAllCaves()
{
    // Without a verifier there is nothing to run, and while a search is still watched a second
    // call would start a second run over the same members, so both cases return at once.
    if (m_verifier == nullptr || m_search != nullptr)
        return;
    commitBoxes();
    // A report from an earlier run is closed and deleted later, so only the report of the newest
    // run stays open.
    if (m_report != nullptr) {
        m_report->close();
        m_report->deleteLater();
        m_report = nullptr;
    }
    // The run works on copies of the cave lines taken now, so cave n sits at index n - 1 and later
    // edits don't reach the run.
    m_verifiedLines.clear();
    for (int n = 1; n <= m_model.CaveCount(); ++n)
        m_verifiedLines.push_back(m_model.caveLine(n));
    m_verdicts.clear();

    // Modal to this window: the caves stay as they were verified; Storno ends the run.
    m_verifyProgress = new SearchProgressDialog(m_searchSeconds, this);
    m_verifyProgress->setWindowTitle(QString::fromUtf8(VerificationText::AllTitle));
    m_verifyProgress->setWindowModality(Qt::WindowModal);
    // Storno reaches only a running search; the checks in verifyFrom run without returning to the
    // event loop, so between searches m_search is null and the click does nothing.
    connect(m_verifyProgress, &SearchProgressDialog::cancelRequested, this, [this] {
        if (m_search != nullptr)
            m_search->cancel();
    });
    m_verifyProgress->show();
    // verifyFrom returns as soon as it starts a search, so this method returns while the run goes
    // on through the signals.
    verifyFrom(1);
}

// Each cave from the given one is checked, and a cave with any proof gets its verdict at once and
// the loop goes on. The first cave without proof gets an empty verdict and a search, and the loop
// returns; caveSearchEnded fills that verdict and calls back here with the next cave. With caves 1
// and 3 proven and 2 searched: verifyFrom(1) records 1 and starts 2, and the end of 2 calls
// verifyFrom(3), which records 3 and finishes.
void frmSada::verifyFrom(int cave)
{
    const int count = int(m_verifiedLines.size());
    for (; cave <= count; ++cave) {
        const std::string& line = m_verifiedLines[std::size_t(cave - 1)];
        const QString name = fromCp1250(ParseCave(line, m_edition.caveLineHasSlime).Name);
        const std::vector<CaveProof> proofs = m_verifier->check(line, m_edition);
        if (!proofs.empty()) {
            m_verdicts.push_back({cave, name, VerificationText::provenVerdict(proofs), 0, {}});
            continue;
        }
        // This placeholder must be the last verdict, because caveSearchEnded fills
        // m_verdicts.back().
        m_verdicts.push_back({cave, name, {}, 0, {}});
        m_verifyProgress->setCaption(VerificationText::caveOfLine(cave, count, name));
        // An empty progress clears the figures of the previous cave's search before the new one
        // reports.
        m_verifyProgress->showProgress(SearchProgress{});
        m_search = std::make_unique<SearchWatch>(m_verifier->search(line, m_edition, m_searchSeconds));
        connect(m_search.get(), &SearchWatch::progressed, m_verifyProgress, &SearchProgressDialog::showProgress);
        // The end of the search continues the run in caveSearchEnded.
        connect(m_search.get(), &SearchWatch::ended, this, &frmSada::caveSearchEnded);
        return;
    }
    finishVerification();
}

void frmSada::caveSearchEnded(const SearchOutcome& outcome)
{
    // The watch sent the signal being handled, so it is not destroyed inside its own emission but
    // deleted later. m_search becomes null, which lets verifyAllCaves start again and makes the
    // Storno handler do nothing.
    m_search.release()->deleteLater();
    CaveVerdict& verdict = m_verdicts.back();
    verdict.verdict = VerificationText::outcomeVerdict(outcome, m_searchSeconds);
    verdict.seconds = outcome.seconds;
    // Only a won search keeps its recording; offerSolutions picks the caves to save by a non-empty
    // recording.
    if (outcome.won)
        verdict.recording = outcome.recording;
    if (!outcome.cancelled) {
        verifyFrom(verdict.cave + 1);
        return;
    }
    // Storno: the caves not reached are told as such.
    for (int cave = verdict.cave + 1; cave <= int(m_verifiedLines.size()); ++cave) {
        const std::string& line = m_verifiedLines[std::size_t(cave - 1)];
        m_verdicts.push_back({cave, fromCp1250(ParseCave(line, m_edition.caveLineHasSlime).Name),
                              VerificationText::notVerifiedVerdict(), 0, {}});
    }
    finishVerification();
}

// The progress window goes first, then the report is shown without blocking, and the save question
// is asked with the report as its owner.
void frmSada::finishVerification()
{
    m_verifyProgress->hide();
    m_verifyProgress->deleteLater();
    m_verifyProgress = nullptr;
    m_report = new VerificationReport(m_verdicts, this);
    m_report->show();
    offerSolutions();
}

void frmSada::offerSolutions()
{
    // Pointers into m_verdicts, which nothing changes while this method runs.
    std::vector<const CaveVerdict*> won;
    for (const CaveVerdict& verdict : m_verdicts)
        if (!verdict.recording.empty())
            won.push_back(&verdict);
    if (won.empty())
        return;

    // Beside the collection file; a collection not yet saved asks for a folder.
    const QString title = QString::fromUtf8(VerificationText::AllTitle);
    const QString collection = QString::fromStdString(m_model.CollPath());
    // An empty collection path means a collection never saved.
    const bool saved = !collection.isEmpty();
    // completeBaseName drops only the last extension: "moje.sada.tp" gives "moje.sada".
    const QString baseName =
        saved ? QFileInfo(collection).completeBaseName() : QString::fromUtf8(VerificationText::UnsavedBaseName);
    QStringList names;
    bool overwrites = false;
    const QString folderNow = saved ? QFileInfo(collection).absolutePath() : QString();
    for (const CaveVerdict* verdict : won) {
        names << solutionFileName(baseName, verdict->cave);
        // Only a saved collection's folder is known now, so an unsaved one never warns of
        // overwriting; once one file exists the rest are not looked up.
        overwrites = overwrites || (saved && QFile::exists(QDir(folderNow).filePath(names.back())));
    }
    QString question = QString::fromUtf8(saved ? VerificationText::SaveBeside : VerificationText::SaveUnsaved) +
                       QStringLiteral("\n\n") + names.join(QStringLiteral(", "));
    if (overwrites)
        question += QStringLiteral("\n\n") + QString::fromUtf8(VerificationText::Overwrites);
    // Ne or closing the box saves nothing.
    if (m_dialogs.message(m_report, question, title, MessageIcon::Question, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return;
    QString folder = folderNow;
    if (!saved) {
        folder = m_dialogs.BrowseForFolder(m_report, QString::fromUtf8(VerificationText::FolderTitle));
        if (folder.isEmpty())
            return;
    }

    // Each file whole or not at all; one that fails leaves the others saved, and says why.
    QStringList failures;
    // names and won were filled in the same order, so index i names the file of won[i].
    for (std::size_t i = 0; i < won.size(); ++i) {
        const QString path = QDir(folder).filePath(names[qsizetype(i)]);
        // The path goes to the file system in its local encoding.
        const SaveResult result = writeFileAtomically(QFile::encodeName(path).toStdString(), won[i]->recording);
        if (!result)
            failures << names[qsizetype(i)] + QStringLiteral(": ") + fromUtf8(result.reason);
    }
    if (!failures.isEmpty())
        m_dialogs.message(m_report,
                          QString::fromUtf8(VerificationText::NotSaved) + QLatin1Char('\n') +
                              failures.join(QLatin1Char('\n')),
                          title, MessageIcon::Error, MessageButtons::Ok);
}

// The search watch is destroyed at once and the progress window removed; no report is shown and
// the verdicts gathered so far stay as they are.
void frmSada::abandonVerification()
{
    m_search.reset();
    if (m_verifyProgress != nullptr) {
        m_verifyProgress->hide();
        m_verifyProgress->deleteLater();
        m_verifyProgress = nullptr;
    }
}

} // namespace zovuz
