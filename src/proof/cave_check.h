#pragma once
// The check of a cave: proofs that it can never be won, each naming the cells involved, and warnings that help
// its designer. It reads the cave line alone and answers at once.
//
// A proof must hold whatever the player does and whatever the random draws give, so each one rests only on what
// no rule can change (see region_map.h): no dog, no exit (no rule makes either), the exit or every dog closed off
// by permanent cells, or more diamonds needed than the dogs can ever collect. Where any rule could break a bound,
// there is no proof. The texts are Czech, in UTF-8.

#include <optional>
#include <string>
#include <vector>

#include "cave/cave_record.h"
#include "editions/edition.h"
#include "proof/cave_map.h"

namespace zovuz::proof {

enum class ProofKind {
    NoDog,
    NoExit,
    ExitSealedOff, // every exit lies in a region without a dog
    DogsSealedIn,  // the same, told from the dogs' side where that names fewer cells
    TooFewDiamonds,
};

enum class WarningKind {
    TimeShorterThanWalk,
    NothingNeeded,
    SeveralExits,
    NoExitByWalkingAndDigging,
    DogNumberMissing,
    DogOneLast, // dog 1 is the last dog in reading order: the cave is played without switching dogs
};

template <typename Kind>
struct Finding {
    Kind kind;
    std::string text;
    std::vector<Cell> cells;
};
using Proof = Finding<ProofKind>;
using Warning = Finding<WarningKind>;

struct CheckResult {
    std::vector<Proof> proofs;
    std::vector<Warning> warnings;
    // The most diamonds the dogs can ever collect; nullopt where no bound holds (magic beside a dog) or the cave
    // has no dog.
    std::optional<int> diamondBound;

    bool provenUnwinnable() const { return !proofs.empty(); }
};

CheckResult checkCave(const CaveRecord& cave, const Edition& edition);

} // namespace zovuz::proof
