#pragma once
// The verification the editors ask for, done for real: the check (proof/) proves at once that a cave can never
// be won, and the solver (solver/) searches for a winning game on both cores, in threads of its own, while the
// editor polls it.

#include "editor_common/cave_verifier.h"

namespace zovuz {

class ProgramVerifier final : public CaveVerifier {
public:
    std::vector<CaveProof> check(const std::string& caveLine, const Edition& edition) override;
    std::unique_ptr<CaveSearch> search(const std::string& caveLine, const Edition& edition, double seconds) override;
};

} // namespace zovuz
