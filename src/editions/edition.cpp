#include "editions/edition.h"

namespace zovuz {

namespace {
constexpr Edition kCurrent{EditionId::Current, "0.9999 beta4", true, true};
constexpr Edition k0999{EditionId::V0999, "0.999", false, false};
constexpr Edition k099{EditionId::V099, "0.99", false, false};
constexpr Edition k09{EditionId::V09, "0.9", false, false};
} // namespace

const Edition& Edition::current() { return kCurrent; }

const Edition& Edition::get(EditionId id)
{
    switch (id) {
    case EditionId::V0999: return k0999;
    case EditionId::V099: return k099;
    case EditionId::V09: return k09;
    case EditionId::Current: break;
    }
    return kCurrent;
}

} // namespace zovuz
