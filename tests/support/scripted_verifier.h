#pragma once

// The verification of caves behind the editors, answered from a script: the check gives the proofs the test
// says for a cave, and each search reports the progress and ends with the outcome the test queued for it. Every
// check and search is kept, so that a test can see what was asked and whether a search was cancelled.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor_common/cave_verifier.h"

namespace zovuz::testing {

struct ScriptedSearchAnswer {
    SearchOutcome outcome;
    SearchProgress progress;
    bool endsAtOnce = true; // at the first poll; else only when cancelled or ended by the test
};

// A search that finds a winning game.
inline ScriptedSearchAnswer winning(std::string recording, long ticks, int points, double seconds)
{
    ScriptedSearchAnswer answer;
    answer.outcome.won = true;
    answer.outcome.recording = std::move(recording);
    answer.outcome.ticks = ticks;
    answer.outcome.points = points;
    answer.outcome.seconds = seconds;
    return answer;
}

// A search that ends without a winning game.
inline ScriptedSearchAnswer findingNothing(double seconds)
{
    ScriptedSearchAnswer answer;
    answer.outcome.seconds = seconds;
    return answer;
}

// A search that reports `progress` and runs until it is cancelled.
inline ScriptedSearchAnswer runningOn(double seconds, int mostDiamonds)
{
    ScriptedSearchAnswer answer;
    answer.progress.seconds = seconds;
    answer.progress.mostDiamonds = mostDiamonds;
    answer.endsAtOnce = false;
    return answer;
}

// One search as the test sees it; it outlives the search object the editor drops.
struct ScriptedSearchState {
    std::string caveLine;
    double seconds = 0;
    ScriptedSearchAnswer answer;
    bool ended = false;
    bool cancelled = false;
};

class ScriptedVerifier final : public CaveVerifier {
public:
    // The proofs for a cave line; none when not set.
    std::function<std::vector<CaveProof>(const std::string& caveLine)> proofs;
    // The answers of the searches to come, in order; a search without one runs until it is cancelled.
    std::deque<ScriptedSearchAnswer> answers;

    std::vector<std::string> checked;
    std::vector<std::shared_ptr<ScriptedSearchState>> searches;

    std::vector<CaveProof> check(const std::string& caveLine, const Edition&) override
    {
        checked.push_back(caveLine);
        return proofs ? proofs(caveLine) : std::vector<CaveProof>{};
    }

    std::unique_ptr<CaveSearch> search(const std::string& caveLine, const Edition&, double seconds) override
    {
        auto state = std::make_shared<ScriptedSearchState>();
        state->caveLine = caveLine;
        state->seconds = seconds;
        if (answers.empty()) {
            state->answer.endsAtOnce = false;
        } else {
            state->answer = answers.front();
            answers.pop_front();
        }
        searches.push_back(state);
        return std::make_unique<Search>(state);
    }

private:
    class Search final : public CaveSearch {
    public:
        explicit Search(std::shared_ptr<ScriptedSearchState> state) : m_state(std::move(state)) {}
        ~Search() override { cancel(); }

        SearchProgress progress() const override { return m_state->answer.progress; }
        bool finished() const override { return m_state->cancelled || m_state->ended || m_state->answer.endsAtOnce; }
        void cancel() override
        {
            if (!finished())
                m_state->cancelled = true;
        }
        SearchOutcome outcome() override
        {
            m_state->ended = true;
            SearchOutcome outcome = m_state->answer.outcome;
            outcome.cancelled = m_state->cancelled;
            return outcome;
        }

    private:
        std::shared_ptr<ScriptedSearchState> m_state;
    };
};

} // namespace zovuz::testing
