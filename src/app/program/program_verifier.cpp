/*
 * Adapts the proof checker and the solver to the editors' CaveVerifier interface. check parses the
 * line with the edition's slime setting, runs proof::checkCave and copies each proof's text and
 * cells into CaveProof values. search packs the line, edition and time into a SolveRequest and
 * wraps it in SolverSearch, which starts the solver at once, forwards the polling calls and
 * cancels it when destroyed.
 */
#include "app/program/program_verifier.h"

#include "cave/cave_line.h"
#include "editions/edition.h"
#include "proof/cave_check.h"
#include "solver/solver.h"

namespace zovuz {

namespace {

class SolverSearch final : public CaveSearch {
public:
    explicit SolverSearch(solver::SolveRequest request) : m_solver(std::move(request)) { m_solver.start(); }
    // Cancelling on destruction lets an editor simply drop a search it no longer wants.
    ~SolverSearch() override { m_solver.cancel(); }

    SearchProgress progress() const override
    {
        const solver::SolveProgress now = m_solver.progress();
        return {now.seconds, now.mostDiamonds};
    }
    bool finished() const override { return m_solver.finished(); }
    void cancel() override { m_solver.cancel(); }
    SearchOutcome outcome() override
    {
        const solver::SolveResult found = m_solver.wait();
        return {found.won, found.cancelled, found.recording, found.ticks, found.points, found.seconds};
    }

private:
    solver::Solver m_solver;
};

} // namespace

std::vector<CaveProof> ProgramVerifier::check(const std::string& caveLine, const Edition& edition)
{
    const proof::CheckResult result = proof::checkCave(ParseCave(caveLine, edition.caveLineHasSlime), edition);
    std::vector<CaveProof> proofs;
    for (const proof::Proof& found : result.proofs) {
        CaveProof shown{found.text, {}};
        for (const proof::Cell cell : found.cells)
            shown.cells.push_back({cell.x, cell.y});
        proofs.push_back(std::move(shown));
    }
    return proofs;
}

std::unique_ptr<CaveSearch> ProgramVerifier::search(const std::string& caveLine, const Edition& edition,
                                                    double seconds)
{
    solver::SolveRequest request;
    // The request keeps only a pointer to the edition, so the edition must outlive the search.
    request.edition = &edition;
    request.caveLine = caveLine;
    request.seconds = seconds;
    return std::make_unique<SolverSearch>(std::move(request));
}

} // namespace zovuz
