#pragma once
// What each of the four programs does differently. Shared code asks an Edition
// a question (edition.stagedExplosions) and never compares version numbers.

#include <string_view>

namespace zovuz {

enum class EditionId { Current, V0999, V099, V09 };

struct Edition {
    EditionId id;
    std::string_view label;          // shown in the start window, e.g. "0.9999 beta4"
    bool caveLineHasSlime;           // cave lines begin with the slime permeability
    bool stagedExplosions;           // explosions run through stages; else they resolve at once

    static const Edition& current();
    static const Edition& get(EditionId id);
};

} // namespace zovuz
