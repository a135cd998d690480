// The state side of the animation step (Animace: animated slots, the magic wall's clock, the exit) and the
// idle animation of a dog that stands still.

#include <cassert>
#include <cmath>

#include "rules/engine.h"
#include "rules/row_scan.h"

namespace zovuz {

void Engine::Animace()
{
    PlayField& f = m_field;

    if (m_fourFrame > 3)
        m_fourFrame = 0;
    m_view.setSpriteFrame(Slot::Firefly, m_fourFrame);
    m_view.setSpriteFrame(Slot::Amoeba, m_fourFrame);
    m_view.setSpriteFrame(Slot::Slime, m_fourFrame);
    ++m_fourFrame;

    m_view.setSpriteFrame(Slot::Fly, m_eightStep % 2);

    if (m_eightStep > 7)
        m_eightStep = 0;
    m_view.setSpriteFrame(Slot::Butterfly, m_eightStep < 4 ? m_eightStep : 7 - m_eightStep);
    ++m_eightStep;

    if (f.MagicWallState == 1) {
        const double d = f.ElapsedTime - f.MagicWallStart;
        // Rounded half to even, as the frame has always been computed.
        int frame = static_cast<int>(std::nearbyint(12.0 * d)) % 5;
        if (d > f.MagicWallTime) {
            frame = 5;
            f.MagicWallState = 2;
            ShowMessage("Kouzelná zeď přestala kouzlit.", Colours::MagicWall);
        }
        for (int y = 0; y < f.Height; ++y) {
            const std::int16_t* object = f.ObjectGrid.rowFrom(0, y);
            if (!rowHolds(object, f.Width, Obj::Wall))
                continue;
            const std::uint8_t* fall = f.FallGrid.rowFrom(0, y);
            for (int x = 0; x < f.Width; ++x)
                if (object[x] == Obj::Wall && fall[x] == Fall::Fixed)
                    m_view.paintMagicWallOverlay(x, y, frame);
        }
    }

    if (!f.ExitOpen && f.DiamondsCollected == f.DiamondsNeeded) {
        m_view.flashFrame();
        f.ExitOpen = true;
        f.DiamondValue = f.DiamondPointsOpen;
        m_view.showCounter(Counter::DiamondValue, f.DiamondValue);
        ShowMessage(m_edition.texts.exitOpens, Colours::White);
    }

    if (f.DiamondsCollected >= f.DiamondsNeeded) {
        if (m_exitBlink == 1)
            m_view.setSpriteFrame(Slot::Exit, 1);
        if (m_exitBlink == 3)
            m_view.setSpriteFrame(Slot::Exit, 0);
        m_exitBlink = m_exitBlink + 1 == 4 ? 0 : m_exitBlink + 1;
        if (m_exitBlink % 2 == 0)
            for (int y = 0; y < f.Height; ++y) {
                const std::int16_t* object = f.ObjectGrid.rowFrom(0, y);
                if (!rowHolds(object, f.Width, Obj::Exit))
                    continue;
                for (int x = 0; x < f.Width; ++x)
                    if (object[x] == Obj::Exit)
                        PREKR(x, y);
            }
    }
}

void Engine::idleAnimation()
{
    PlayField& f = m_field;
    assert(f.activeDog().Alive);
    ++f.IdleTicks;
    if (f.IdleTicks == 2)
        showDogPicture(DogPicture::Front);
    const int t = f.IdleTicks % 300;
    if ((t > 80 && t < 96) || (t > 176 && t < 216)) {
        if (f.IdleTicks % 2 != 0) {
            showDogPicture(DogPicture::Front);
        } else {
            m_view.shiftWindow(2);
            showDogPicture(DogPicture::Idle1);
            m_view.shiftWindow(-2);
        }
    } else if (t == 50 || t == 110 || t == 225) {
        showDogPicture(DogPicture::Idle2);
    } else if (t == 51 || t == 111 || t == 226 || t == 270) {
        showDogPicture(DogPicture::Idle3);
    } else if (t == 112 || t == 229) {
        showDogPicture(DogPicture::Idle2);
    } else if (t == 52 || t == 93 || t == 113) {
        showDogPicture(DogPicture::Front);
    }
    if (t == 299)
        m_view.showWakeUpBox();
    const DogRecord& dog = f.activeDog();
    PREKR(dog.X, dog.Y);
}

} // namespace zovuz
