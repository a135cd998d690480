#pragma once
// How the editors verify a cave: the check, which proves at once and with its reason that a cave can never be
// won, and the search for a winning game, which runs in the background while the editor polls it and hands
// over what it found as a recording. The program gives the real verifier (the check and the solver); the
// editors only ask through this interface, so that their tests can say what the search finds.

#include <memory>
#include <string>
#include <vector>

namespace zovuz {

struct Edition;

// How long a search runs unless the editor says otherwise.
inline constexpr double DefaultSearchSeconds = 60;

struct CaveCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const CaveCell&, const CaveCell&) = default;
};

// A proof that the cave can never be won: why (Czech, UTF-8) and the cells that show it.
struct CaveProof {
    std::string reason;
    std::vector<CaveCell> cells;
};

struct SearchProgress {
    double seconds = 0;   // since the search started
    int mostDiamonds = 0; // the most diamonds collected in any game tried
};

struct SearchOutcome {
    bool won = false;
    bool cancelled = false;
    std::string recording; // a winning game: the recording file, as the game saves it
    long ticks = 0;        // its length
    int points = 0;        // its points
    double seconds = 0;    // how long the search ran
};

// One search under way. Dropping it cancels it and waits for its end.
class CaveSearch {
public:
    virtual ~CaveSearch() = default;
    virtual SearchProgress progress() const = 0;
    virtual bool finished() const = 0;
    // Asks the search to stop; finished() follows soon after.
    virtual void cancel() = 0;
    // Waits for the end and gives what the search found.
    virtual SearchOutcome outcome() = 0;
};

class CaveVerifier {
public:
    virtual ~CaveVerifier() = default;
    // The proofs that `caveLine` (the edition's cave line, code page 1250) can never be won; none when nothing
    // proves it.
    virtual std::vector<CaveProof> check(const std::string& caveLine, const Edition& edition) = 0;
    // Starts the search for a winning game of at most `seconds`.
    virtual std::unique_ptr<CaveSearch> search(const std::string& caveLine, const Edition& edition,
                                               double seconds) = 0;
};

} // namespace zovuz
