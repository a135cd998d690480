#pragma once

// Every drum the engine plays, on the percussion channel: one table. The count-down's drum after a win is the
// edition's (countdownNote, CountdownVelocity).

namespace zovuz {

struct Drum {
    int note;
    int velocity;
};

namespace Drums {
inline constexpr Drum DiamondLands{75, 127};
inline constexpr Drum LandsOnStone{50, 127};
inline constexpr Drum LandsOnSteel{64, 127};
inline constexpr Drum LandsElsewhere{63, 127}; // also an object gone into the magic wall
inline constexpr Drum Explosion{65, 127};
inline constexpr Drum StonePushed{61, 127};
inline constexpr Drum EarthDug{40, 31};
// A diamond collected: one of the two, at random from the generator (not a recorded draw); a note-on alone.
inline constexpr Drum DiamondCollectedHigh{72, 127};
inline constexpr Drum DiamondCollectedLow{71, 127};
} // namespace Drums

} // namespace zovuz
