#include "editions/edition.h"

#include <array>

namespace zovuz {

namespace {

constexpr std::string_view kAllLetters = ".;RDXWTMKASEVLFOPQUYZBH123456789";
constexpr std::string_view kOldLetters = ".;RDXFBWTMAKH123456789";
constexpr std::string_view kFirstLetters = ".;RDXFBWTMAH123456789";

constexpr std::array<Edition, 4> kEditions = {{
    {EditionId::Current, "0.9999 beta4", "0.9999", true, true, kAllLetters, CaveStore::Collections, "komnaty", "*.tp"},
    {EditionId::V0999, "0.999 beta3", "0.999", false, false, kOldLetters, CaveStore::Collections, "Komnaty", "*.tp"},
    {EditionId::V099, "0.99 beta2", "0.99", false, false, kFirstLetters, CaveStore::ScrambledGameFile, "Komnaty",
     "*.tp"},
    {EditionId::V09, "0.9 beta", "0.9", false, false, kFirstLetters, CaveStore::PlainGameFile, "Komnaty", "*.tap"},
}};

} // namespace

const Edition& Edition::current() { return kEditions[0]; }

const Edition& Edition::get(EditionId id)
{
    for (const Edition& e : kEditions)
        if (e.id == id)
            return e;
    return kEditions[0];
}

const Edition* Edition::byToolName(std::string_view name)
{
    for (const Edition& e : kEditions)
        if (e.toolName == name)
            return &e;
    return nullptr;
}

} // namespace zovuz
