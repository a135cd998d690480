#pragma once

// Every message the engine shows in the message bar, with its colour: one table (messages.cpp). The words are
// the edition's (EditionTexts); an empty text is a message the edition never shows. Messages on cells and a
// replay's comments come from the files, in colours of their own.

#include <string>

#include "editions/edition.h"
#include "rules/game_view.h"

namespace zovuz {

enum class Message {
    LoadingCave,
    CaveLoaded,
    OneDogBorn,
    SeveralDogsBorn, // the edition's words, or the count: "Narodili se 3 Zovuzové"
    ExitOpens,
    MagicWallStarts,
    MagicWallStops,
    AmoebaSuffocates,
    AmoebaTurnsToStone,
    AmoebaSpeedsUp,
    DogInExplosion,
    DogCrushedByStone,
    DogCrushedByDiamond,
};

struct MessageLook {
    std::string text; // UTF-8; empty: not shown
    Colour colour;
};

// The message as the edition shows it; `dogCount` counts the dogs of SeveralDogsBorn.
MessageLook messageLook(const Edition& edition, Message message, int dogCount = 0);

inline constexpr Colour CellMessageColour{127, 255, 255};
inline constexpr Colour ReplayCommentColour = Colours::Cyan;

} // namespace zovuz
