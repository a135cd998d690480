// Explosions. Exploze turns a 3 x 3 block into exploding cells (code 16) whose DirGrid holds the stage; the tick's
// explosion pass advances every such cell one stage per tick until it resolves. The first stage is 4 x kind, and
// the kind, taken from the object in the centre, decides what the block leaves:
//   firefly 0 -> empty, dog 1 -> empty, fly 2 -> stones, butterfly 3 -> diamonds.
// Steel walls (and so the border ring) are never touched; destroyed creatures do not explode in turn.

#include <cassert>

#include "rules/engine.h"

namespace zovuz {

namespace {

int explosionKind(int centreObject)
{
    switch (centreObject) {
    case Obj::Dog:
        return 1;
    case Obj::Fly:
        return 2;
    case Obj::Butterfly:
        return 3;
    default: // a firefly
        return 0;
    }
}

// What an explosion of the given kind leaves in each of its cells.
struct ExplosionResult {
    int object;
    int fall;
};

ExplosionResult resultOf(int kind)
{
    switch (kind) {
    case 2:
        return {Obj::Stone, Fall::Resting};
    case 3:
        return {Obj::Diamond, Fall::Resting};
    default:
        return {Obj::Empty, Fall::Fixed};
    }
}

} // namespace

void Engine::Exploze(int EXX, int EXY)
{
    assert(m_field.inside(EXX, EXY));
    PlayField& f = m_field;
    PlayNote(Drums::Explosion);
    const int kind = explosionKind(f.obj(EXX, EXY));
    const int stage = 4 * kind;
    if (m_edition.stagedExplosions)
        setSpriteFrame(Slot::Explosion, stage);

    bool dogInBlock = false;
    for (int y = EXY - 1; y <= EXY + 1; ++y) {
        for (int x = EXX - 1; x <= EXX + 1; ++x) {
            if (f.obj(x, y) == Obj::SteelWall)
                continue;
            dogInBlock = dogInBlock || f.obj(x, y) == Obj::Dog;
            if (m_edition.stagedExplosions) {
                f.obj(x, y) = Obj::Explosion;
                f.dir(x, y) = static_cast<std::uint8_t>(stage);
                f.fall(x, y) = Fall::Fixed;
            } else {
                // Editions without stages write what the block turns into at once.
                const ExplosionResult result = resultOf(kind);
                f.obj(x, y) = static_cast<std::int16_t>(result.object);
                f.fall(x, y) = static_cast<std::uint8_t>(result.fall);
                f.dir(x, y) = 0;
            }
            PREKR(x, y);
            f.done(x, y) = true;
        }
    }
    if (dogInBlock)
        ShowMessage(Message::DogInExplosion);
}

void Engine::ExplosionStep(int x, int y)
{
    assert(m_field.inside(x, y));
    PlayField& f = m_field;
    const int stage = f.dir(x, y);
    // The last stage of each kind resolves; FallGrid is set only where a loose object appears.
    if (stage == 3 || stage == 7) {
        f.obj(x, y) = Obj::Empty;
        f.dir(x, y) = 0;
    } else if (stage == 11) {
        f.obj(x, y) = Obj::Stone;
        f.fall(x, y) = Fall::Resting;
        f.dir(x, y) = 0;
    } else if (stage == 15) {
        f.obj(x, y) = Obj::Diamond;
        f.fall(x, y) = Fall::Resting;
        f.dir(x, y) = 0;
    } else {
        f.dir(x, y) = static_cast<std::uint8_t>(stage + 1);
        setSpriteFrame(Slot::Explosion, stage + 1);
    }
    PREKR(x, y);
    f.done(x, y) = true;
}

} // namespace zovuz
