#include "player/gamepad.h"

#include <SDL.h>

#include <optional>

namespace zovuz {

namespace {

// Every pad has this many control numbers: its buttons, then the four directions of its left stick.
constexpr int ControlsPerPad = 64;
constexpr int StickControls = 40;
// The stick counts as pushed past half way, and as let go back inside a quarter, so that a stick held near the
// threshold does not flutter.
constexpr int StickPushed = 16384;
constexpr int StickReleased = 8192;
// How often SDL is asked: often while a pad is there, now and then to notice one being plugged in.
constexpr int PadInterval = 10;
constexpr int NoPadInterval = 250;

std::optional<GameInput> buttonInput(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GameInput::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GameInput::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GameInput::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GameInput::Down;
    case SDL_CONTROLLER_BUTTON_A: return GameInput::Act;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_B: return GameInput::NextDog;
    case SDL_CONTROLLER_BUTTON_START: return GameInput::Pause;
    default: return std::nullopt;
    }
}

int control(int instance, int local)
{
    return instance * ControlsPerPad + local;
}

} // namespace

Gamepad::Gamepad(QObject* parent) : QObject(parent)
{
    // SDL must leave the program's signals alone, and read pads although it has no window of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    m_available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_available)
        return;
    connect(&m_timer, &QTimer::timeout, this, &Gamepad::poll);
    pace();
}

Gamepad::~Gamepad()
{
    if (!m_available)
        return;
    for (const auto& [instance, pad] : m_pads)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::poll()
{
    if (!m_available)
        return;
    SDL_Event event;
    // The raw joystick events come too (SDL makes the controller events from them); they are read and dropped.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: addPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: removePad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            button(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: axis(event.caxis.which, event.caxis.axis, event.caxis.value); break;
        default: break;
        }
    }
    pace();
}

void Gamepad::pace()
{
    m_timer.start(m_pads.empty() ? NoPadInterval : PadInterval);
}

void Gamepad::addPad(int deviceIndex)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr)
        return;
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (!m_pads.emplace(instance, pad).second)
        SDL_GameControllerClose(pad); // already open: SDL counts the second open, so close it again
}

void Gamepad::removePad(int instance)
{
    const auto found = m_pads.find(instance);
    if (found == m_pads.end())
        return;
    // Whatever the pad held is let go: a pad pulled out with a direction held must not leave the dog walking.
    for (int local = 0; local < ControlsPerPad; ++local) {
        const int id = control(instance, local);
        if (!m_down.contains(id))
            continue;
        const std::optional<GameInput> input =
            local >= StickControls ? std::optional(static_cast<GameInput>(local - StickControls))
                                   : buttonInput(local);
        if (input)
            setControl(id, *input, false);
    }
    SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second));
    m_pads.erase(found);
}

void Gamepad::button(int instance, int button, bool down)
{
    if (!m_pads.contains(instance))
        return;
    if (const std::optional<GameInput> input = buttonInput(button))
        setControl(control(instance, button), *input, down);
    if (down)
        emit buttonPressed();
}

void Gamepad::axis(int instance, int axis, int value)
{
    if (!m_pads.contains(instance))
        return;
    GameInput negative;
    GameInput positive;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        negative = GameInput::Left;
        positive = GameInput::Right;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        negative = GameInput::Up;
        positive = GameInput::Down;
    } else {
        return;
    }
    // The stick's directions are numbered like the inputs Left, Up, Right, Down.
    for (const auto& [input, sign] : {std::pair{negative, -1}, std::pair{positive, 1}}) {
        const int id = control(instance, StickControls + static_cast<int>(input));
        const int along = sign * value;
        if (along >= StickPushed)
            setControl(id, input, true);
        else if (along < StickReleased)
            setControl(id, input, false);
    }
}

void Gamepad::setControl(int id, GameInput input, bool down)
{
    const bool wasDown = m_down.contains(id);
    if (down == wasDown)
        return;
    if (down)
        m_down.insert(id);
    else
        m_down.erase(id);
    emit inputChanged(id, input, down);
}

} // namespace zovuz
