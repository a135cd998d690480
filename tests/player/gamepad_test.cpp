// The gamepad through SDL's virtual joystick: a pad that SDL takes for a game controller, attached, pressed and
// pulled out by the test, so that no hardware is needed.

#include <QSignalSpy>
#include <QtTest>

#include <SDL.h>

#include "player/gamepad.h"

using namespace zovuz;

namespace {

// A virtual pad with every button and axis of a game controller.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc;
        // Clears the whole description first, so every field not set below stays zero.
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // With n buttons, (1u << n) - 1 sets the low n bits; for n = 3 that is 0b111. Every
        // controller button and axis is therefore reported as present, and SDL can take the pad
        // for a full game controller.
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "Zovuz test pad";
        // The device index comes back negative when attaching fails. m_joystick then stays null,
        // so attached() reports false and the test stops at its QVERIFY.
        m_index = SDL_JoystickAttachVirtualEx(&desc);
        if (m_index >= 0)
            m_joystick = SDL_JoystickOpen(m_index);
    }
    ~VirtualPad() { pullOut(); }

    bool attached() const { return m_joystick != nullptr; }
    // The controller button is used directly as the joystick's button index. This works because
    // the pad declares one button for each controller button, in the order of SDL's enumeration.
    // It expects an attached pad.
    void button(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis axis, int value)
    {
        // The cast to Sint16 keeps only the usual stick range, -32768 to 32767, which is the range
        // every step in the tests stays within.
        SDL_JoystickSetVirtualAxis(m_joystick, axis, static_cast<Sint16>(value));
    }
    // Can be called more than once: after the first call the null check returns at once, so the
    // destructor does nothing after an explicit pullOut.
    void pullOut()
    {
        if (m_joystick == nullptr)
            return;
        // The instance ID is read while the handle is still open. The device list is then searched
        // for that ID, rather than relying on m_index, because device indices can change as
        // joysticks come and go.
        const SDL_JoystickID instance = SDL_JoystickInstanceID(m_joystick);
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance)
                SDL_JoystickDetachVirtual(i);
    }

private:
    // The device index returned by the attach call, or -1 if the attach failed.
    int m_index = -1;
    SDL_Joystick* m_joystick = nullptr;
};

using Change = std::tuple<GameInput, bool>;

// Turns each recorded inputChanged emission into an (input, pressed) pair taken from arguments 1
// and 2. It then clears the spy, so the next call sees only emissions that came after this one.
QList<Change> changes(QSignalSpy& spy)
{
    QList<Change> seen;
    for (const QList<QVariant>& args : spy)
        seen << Change{args.at(1).value<GameInput>(), args.at(2).toBool()};
    spy.clear();
    return seen;
}

} // namespace

class GamepadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registering the type lets QSignalSpy keep GameInput arguments in QVariants; changes()
        // reads them back with value<GameInput>().
        qRegisterMetaType<zovuz::GameInput>("zovuz::GameInput");
    }

    // SDL itself is available even with no pad present, and a poll then finds no pads and emits
    // nothing.
    void withoutAPadNothingHappens()
    {
        Gamepad pad;
        QVERIFY(pad.available());
        QSignalSpy inputs(&pad, &Gamepad::inputChanged);
        pad.poll();
        QCOMPARE(pad.padCount(), 0);
        QCOMPARE(inputs.count(), 0);
    }

    void buttonsAndTheDpadStandForTheInputs_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("input");
        QTest::newRow("d-pad left") << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << int(GameInput::Left);
        QTest::newRow("d-pad up") << int(SDL_CONTROLLER_BUTTON_DPAD_UP) << int(GameInput::Up);
        QTest::newRow("d-pad right") << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << int(GameInput::Right);
        QTest::newRow("d-pad down") << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN) << int(GameInput::Down);
        QTest::newRow("A") << int(SDL_CONTROLLER_BUTTON_A) << int(GameInput::Act);
        QTest::newRow("X") << int(SDL_CONTROLLER_BUTTON_X) << int(GameInput::NextDog);
        QTest::newRow("B") << int(SDL_CONTROLLER_BUTTON_B) << int(GameInput::NextDog);
        QTest::newRow("Start") << int(SDL_CONTROLLER_BUTTON_START) << int(GameInput::Pause);
    }

    // A press gives one inputChanged(true) and one buttonPressed. The release gives
    // inputChanged(false) but no second buttonPressed, so the count stays at 1. X and B both stand
    // for NextDog.
    void buttonsAndTheDpadStandForTheInputs()
    {
        QFETCH(int, button);
        QFETCH(int, input);
        Gamepad pad;
        VirtualPad virtualPad;
        QVERIFY(virtualPad.attached());
        // The pad is counted only after a poll. The spies are made after this poll, so nothing
        // from the attach itself is recorded.
        pad.poll();
        QCOMPARE(pad.padCount(), 1);
        QSignalSpy inputs(&pad, &Gamepad::inputChanged);
        QSignalSpy buttons(&pad, &Gamepad::buttonPressed);

        virtualPad.button(static_cast<SDL_GameControllerButton>(button), true);
        pad.poll();
        QCOMPARE(changes(inputs), (QList<Change>{{static_cast<GameInput>(input), true}}));
        QCOMPARE(buttons.count(), 1);
        virtualPad.button(static_cast<SDL_GameControllerButton>(button), false);
        pad.poll();
        QCOMPARE(changes(inputs), (QList<Change>{{static_cast<GameInput>(input), false}}));
        QCOMPARE(buttons.count(), 1);
    }

    // Y stands for no game input, yet it still emits buttonPressed.
    void otherButtonsOnlyCountAsAPress()
    {
        Gamepad pad;
        VirtualPad virtualPad;
        pad.poll();
        QSignalSpy inputs(&pad, &Gamepad::inputChanged);
        QSignalSpy buttons(&pad, &Gamepad::buttonPressed);
        virtualPad.button(SDL_CONTROLLER_BUTTON_Y, true);
        pad.poll();
        QCOMPARE(inputs.count(), 0);
        QCOMPARE(buttons.count(), 1);
    }

    // Pressing needs more deflection than holding: -10000 presses nothing, -30000 presses Left,
    // and -12000 keeps it held. Swinging to 32767 releases Left before pressing Right within a
    // single poll. The right stick is ignored.
    void theLeftStickStandsForTheDirectionsWithoutFluttering()
    {
        Gamepad pad;
        VirtualPad virtualPad;
        pad.poll();
        QSignalSpy inputs(&pad, &Gamepad::inputChanged);
        const struct {
            SDL_GameControllerAxis axis;
            int value;
            QList<Change> seen;
        } steps[] = {
            {SDL_CONTROLLER_AXIS_LEFTX, -10000, {}},                                   // not far enough
            {SDL_CONTROLLER_AXIS_LEFTX, -30000, {{GameInput::Left, true}}},
            {SDL_CONTROLLER_AXIS_LEFTX, -12000, {}},                                   // still held
            {SDL_CONTROLLER_AXIS_LEFTX, 32767, {{GameInput::Left, false}, {GameInput::Right, true}}},
            {SDL_CONTROLLER_AXIS_LEFTX, 0, {{GameInput::Right, false}}},
            {SDL_CONTROLLER_AXIS_LEFTY, -32768, {{GameInput::Up, true}}},
            {SDL_CONTROLLER_AXIS_LEFTY, 20000, {{GameInput::Up, false}, {GameInput::Down, true}}},
            {SDL_CONTROLLER_AXIS_RIGHTX, -32768, {}},                                  // the right stick: nothing
        };
        for (const auto& step : steps) {
            virtualPad.axis(step.axis, step.value);
            pad.poll();
            QCOMPARE(changes(inputs), step.seen);
        }
    }

    // Pulling the pad out while it holds Right (on the d-pad) and Down (on the stick) releases
    // both on the next poll. A pad attached afterwards is found and works.
    void aPadPulledOutLetsGoOfWhatItHeldAndCanComeBack()
    {
        Gamepad pad;
        QSignalSpy inputs(&pad, &Gamepad::inputChanged);
        {
            VirtualPad virtualPad;
            pad.poll();
            virtualPad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
            virtualPad.axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
            pad.poll();
            QCOMPARE(changes(inputs).size(), 2);
        }
        pad.poll();
        QCOMPARE(pad.padCount(), 0);
        QList<Change> released = changes(inputs);
        // The order of the two releases is not relied on, so they are sorted first. Tuples sort by
        // GameInput and then by bool, and the expected list is written in that sorted order.
        std::sort(released.begin(), released.end());
        QCOMPARE(released, (QList<Change>{{GameInput::Right, false}, {GameInput::Down, false}}));

        VirtualPad again;
        pad.poll();
        QCOMPARE(pad.padCount(), 1);
        again.button(SDL_CONTROLLER_BUTTON_A, true);
        pad.poll();
        QCOMPARE(changes(inputs), (QList<Change>{{GameInput::Act, true}}));
    }
};

QTEST_MAIN(GamepadTest)
#include "gamepad_test.moc"
