// The state side of the animation step (Animace: animated slots, the magic wall's clock, the exit) and the
// idle animation of a dog that stands still.

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "rules/engine.h"
#include "rules/row_scan.h"

namespace zovuz {

namespace {

// The idle animation of a dog that stands still, over a cycle of 300 ticks: two stretches in which the window
// jolts on every even tick (the dog in its first idle pose), key frames between them, and the wake-up box on the
// cycle's last tick.
constexpr int IdleCycle = 300;
constexpr int WakeUpTick = 299;

struct TickSpan {
    int first;
    int last;
};
constexpr std::array<TickSpan, 2> JoltSpans{{{81, 95}, {177, 215}}};

struct IdleKeyFrame {
    int tick;
    DogPicture picture;
};
constexpr std::array<IdleKeyFrame, 11> IdleKeyFrames{{
    {50, DogPicture::Idle2},
    {51, DogPicture::Idle3},
    {52, DogPicture::Front},
    {110, DogPicture::Idle2},
    {111, DogPicture::Idle3},
    {112, DogPicture::Idle2},
    {113, DogPicture::Front},
    {225, DogPicture::Idle2},
    {226, DogPicture::Idle3},
    {229, DogPicture::Idle2},
    {270, DogPicture::Idle3},
}};

bool jolting(int t)
{
    return std::any_of(JoltSpans.begin(), JoltSpans.end(), [t](TickSpan s) { return t >= s.first && t <= s.last; });
}

} // namespace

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
            ShowMessage(Message::MagicWallStops);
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
        ShowMessage(Message::ExitOpens);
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
    const int t = f.IdleTicks % IdleCycle;
    if (jolting(t)) {
        if (f.IdleTicks % 2 != 0) {
            showDogPicture(DogPicture::Front);
        } else {
            m_view.shiftWindow(2);
            showDogPicture(DogPicture::Idle1);
            m_view.shiftWindow(-2);
        }
    } else {
        for (const IdleKeyFrame& frame : IdleKeyFrames)
            if (frame.tick == t)
                showDogPicture(frame.picture);
    }
    if (t == WakeUpTick)
        m_view.showWakeUpBox();
    const DogRecord& dog = f.activeDog();
    PREKR(dog.X, dog.Y);
}

} // namespace zovuz
