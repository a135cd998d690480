// The active dog's step (PohybH) and the switch between dogs (ZmenitPsa).

#include <cassert>

#include "rules/engine.h"

namespace zovuz {

namespace {

DogPicture pictureFacing(int directionKey)
{
    // Up shows the dog's back; down, and any other key, shows its front.
    switch (directionKey) {
    case VirtualKey::Left: return DogPicture::Left;
    case VirtualKey::Right: return DogPicture::Right;
    case VirtualKey::Up: return DogPicture::Back;
    default: return DogPicture::Front;
    }
}

} // namespace

void Engine::PohybH()
{
    PlayField& f = m_field;
    assert(f.activeDog().Alive && f.DirectionKey >= VirtualKey::Left && f.DirectionKey <= VirtualKey::Down);
    // A step restarts the count of still ticks that drives the idle animation.
    f.IdleTicks = 0;
    DogRecord& dog = f.activeDog();
    const int ox = dog.X;
    const int oy = dog.Y;
    int x = ox;
    int y = oy;
    switch (f.DirectionKey) {
    case VirtualKey::Left: --x; break;
    case VirtualKey::Up: --y; break;
    case VirtualKey::Right: ++x; break;
    default: ++y; break;
    }
    const int dx = x - ox;

    // One draw for every step, a second one against a magic stone; the second decides.
    int r = Nahoda(4);
    // Against a magic stone the second draw replaces r, so only that draw decides the push and the
    // switch of dogs below.
    if (f.obj(x, y) == Obj::MagicStone)
        r = Nahoda(2);

    const int target = f.obj(x, y);
    // A push needs r equal to 1, a sideways step, a resting stone or magic stone, and an empty
    // cell beyond it. The pushed-from cell is left empty and Fixed, so the enterable test below
    // lets the dog follow in the same call.
    if (r == 1 && dx != 0 && (target == Obj::Stone || target == Obj::MagicStone) && f.fall(x, y) == Fall::Resting
        && f.obj(x + dx, y) == Obj::Empty) {
        f.obj(x + dx, y) = static_cast<std::int16_t>(target);
        f.fall(x + dx, y) = Fall::Resting;
        f.obj(x, y) = Obj::Empty;
        f.fall(x, y) = Fall::Fixed;
        if (m_edition.stepNotes)
            PlayNote(Drums::StonePushed);
        PREKR(x + dx, y);
    }

    // ZmenitPsa(10 i) asks for dog i and switches only if it lives. Walking into a dog never moves
    // the active one: this branch returns, and otherwise a dog cell is not enterable.
    if (r == 1 && f.obj(x, y) == Obj::Dog) {
        // The first dog whose recorded cell matches, alive or not, takes over; the active dog stays.
        for (int i = 1; i <= f.DogCount; ++i) {
            const DogRecord& other = f.Dogs[static_cast<std::size_t>(i)];
            if (other.X == x && other.Y == y) {
                ZmenitPsa(10 * i);
                break;
            }
        }
        return;
    }

    // The exit is entered only when it is open and the action key is up. m_running and m_won are
    // set before WinGame, and the return skips the cell message.
    if (f.obj(x, y) == Obj::Exit && f.ExitOpen && f.ActionKey == 0) {
        m_running = false;
        m_won = true;
        f.obj(x, y) = Obj::Dog;
        f.obj(ox, oy) = Obj::Empty;
        PREKR(ox, oy);
        showDogPicture(pictureFacing(f.DirectionKey));
        PREKR(x, y);
        dog.X = static_cast<std::uint8_t>(x);
        dog.Y = static_cast<std::uint8_t>(y);
        WinGame();
        return;
    }

    if (f.obj(x, y) == Obj::Earth && m_edition.stepNotes)
        PlayNote(Drums::EarthDug);

    const int fall = f.fall(x, y);
    const int code = f.obj(x, y);
    // Vacated is a cell a creature left during this tick, so the dog may step into it; a falling
    // or rounded cell is never entered.
    const bool enterable = fall != Fall::Falling && fall != Fall::Rounded
                           && (code == Obj::Empty || code == Obj::Earth || code == Obj::Diamond
                               || code == Obj::Vacated);
    // nx and ny start at the old cell, so a blocked step, or one made with the action key held,
    // still turns and redraws the dog where it stands.
    int nx = ox;
    int ny = oy;
    if (enterable) {
        if (code == Obj::Diamond) {
            // The diamond counts even when taken with the action key held. It is worth
            // DiamondValue, which is set to DiamondPointsOpen once the exit opens.
            ++f.DiamondsCollected;
            m_view.showCounter(Counter::DiamondsCollected, f.DiamondsCollected);
            f.Body += f.DiamondValue;
            m_view.showCounter(Counter::Points, f.Body);
            // The pitch comes straight from the generator and is not recorded.
            if (m_edition.sound) {
                const Drum drum = m_generator.uniform() > 0.5 ? Drums::DiamondCollectedHigh : Drums::DiamondCollectedLow;
                m_view.noteOn(drum.note, drum.velocity);
            }
        }
        f.fall(x, y) = Fall::Fixed;
        if (f.ActionKey == 0) {
            f.obj(x, y) = Obj::Dog;
            f.obj(ox, oy) = Obj::Empty;
            PREKR(ox, oy);
            nx = x;
            ny = y;
        } else {
            f.obj(x, y) = Obj::Empty;
            PREKR(x, y);
        }
    }

    dog.X = static_cast<std::uint8_t>(nx);
    dog.Y = static_cast<std::uint8_t>(ny);
    showDogPicture(pictureFacing(f.DirectionKey));
    PREKR(nx, ny);
    if (nx != ox || ny != oy)
        showCellMessage(nx, ny);
}

void Engine::ZmenitPsa(int Kam)
{
    // The next or the previous live dog, or dog n as 10 n.
    assert(Kam == 1 || Kam == -1 || (Kam % 10 == 0 && Kam / 10 >= 1 && Kam / 10 <= MaxDogs));
    PlayField& f = m_field;
    if (!f.MultiDog)
        return;

    DogRecord& current = f.activeDog();
    if (current.Alive) {
        showDogPicture(DogPicture::Numbered, f.ActiveDog);
        PREKR(current.X, current.Y);
        m_view.paintDogPanel(f.ActiveDog - 1, PanelPicture::Numbered, f.ActiveDog);
    }

    // A request for a dead dog leaves ActiveDog unchanged, but that dog is still redrawn below as
    // the active one.
    if (Kam > 1) {
        const int n = Kam / 10;
        if (n >= 1 && n <= MaxDogs && f.Dogs[static_cast<std::size_t>(n)].Alive)
            f.ActiveDog = n;
    } else if (Kam == 1 || Kam == -1) {
        int steps = 0;
        do {
            // Example: with three dogs, only dog 2 alive and Kam 1 from dog 2, the loop visits 3,
            // 1 and 2 and stops with steps at 3. With all three dead, the fourth turn makes steps
            // 4 and ends play with several dogs.
            f.ActiveDog += Kam;
            if (f.ActiveDog > f.DogCount)
                f.ActiveDog = 1;
            if (f.ActiveDog < 1)
                f.ActiveDog = f.DogCount;
            ++steps;
            if (steps > f.DogCount) {
                // No live dog is left: the cave is no longer played with several dogs.
                f.MultiDog = false;
                return;
            }
        } while (!f.activeDog().Alive);
    }

    showDogPicture(DogPicture::Front);
    const DogRecord& active = f.activeDog();
    PREKR(active.X, active.Y);
    m_view.paintDogPanel(f.ActiveDog - 1, PanelPicture::ActiveDog, f.ActiveDog);
    // The new dog starts its idle cycle afresh, and the cave picture moves to the position that
    // idleft and idtop give for its cell.
    f.IdleTicks = 0;
    m_left = idleft(active.X);
    m_top = idtop(active.Y);
    m_view.moveCavePicture(m_left, m_top);
}

} // namespace zovuz
