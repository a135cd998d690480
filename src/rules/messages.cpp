/*
 * Gives each Message its edition words and bar colour from one table indexed by the enum value;
 * messageLook() reads the words through a member pointer and builds a counted birth message when
 * the edition has none for SeveralDogsBorn.
 */
#include "rules/messages.h"

#include <array>

namespace zovuz {

namespace {

struct MessageEntry {
    Message message;
    // Points at the EditionTexts member holding the words, so the one table serves every edition.
    std::string_view EditionTexts::*text;
    Colour colour;
};

constexpr std::array<MessageEntry, 13> Messages{{
    {Message::LoadingCave, &EditionTexts::loadingCave, Colours::White},
    {Message::CaveLoaded, &EditionTexts::caveLoaded, Colours::White},
    {Message::OneDogBorn, &EditionTexts::oneDogBorn, Colours::White},
    {Message::SeveralDogsBorn, &EditionTexts::severalDogsBorn, Colours::White},
    {Message::ExitOpens, &EditionTexts::exitOpens, Colours::White},
    {Message::MagicWallStarts, &EditionTexts::magicWallStarts, Colours::MagicWall},
    {Message::MagicWallStops, &EditionTexts::magicWallStops, Colours::MagicWall},
    {Message::AmoebaSuffocates, &EditionTexts::amoebaSuffocates, Colours::Green},
    {Message::AmoebaTurnsToStone, &EditionTexts::amoebaTurnsToStone, Colours::Green},
    {Message::AmoebaSpeedsUp, &EditionTexts::amoebaSpeedsUp, Colours::Green},
    {Message::DogInExplosion, &EditionTexts::dogInExplosion, Colours::White},
    {Message::DogCrushedByStone, &EditionTexts::dogCrushedByStone, Colours::White},
    {Message::DogCrushedByDiamond, &EditionTexts::dogCrushedByDiamond, Colours::White},
}};

constexpr bool listedInOrder()
{
    for (std::size_t i = 0; i < Messages.size(); ++i)
        if (static_cast<std::size_t>(Messages[i].message) != i)
            return false;
    return true;
}
// messageLook() indexes the table by the enum value, so row i must hold message i; a reordered or
// inserted row fails to compile.
static_assert(listedInOrder(), "the table lists the messages in the order of Message");

// "Narodili se 3 Zovuzové", "Narodilo se 7 Zovuzů".
std::string dogsBornCounted(int dogCount)
{
    // The forms switch at 5: counts up to 4 (0 and 1 included) take "Narodili … Zovuzové", 5 and
    // above take "Narodilo … Zovuzů".
    const bool few = dogCount < 5;
    return std::string("Narodil") + (few ? "i" : "o") + " se " + std::to_string(dogCount) + " Zovuz"
           + (few ? "ové" : "ů");
}

} // namespace

MessageLook messageLook(const Edition& edition, Message message, int dogCount)
{
    const MessageEntry& entry = Messages[static_cast<std::size_t>(message)];
    std::string text(edition.texts.*entry.text);
    // Only SeveralDogsBorn falls back to the count; any other empty text stays empty and is not
    // shown.
    if (message == Message::SeveralDogsBorn && text.empty())
        text = dogsBornCounted(dogCount);
    return {std::move(text), entry.colour};
}

} // namespace zovuz
