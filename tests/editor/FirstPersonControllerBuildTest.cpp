/*
 * Drives the free-flying first-person body through scripted keys, joystick and pad events and fly
 * buttons, and checks its speed, angles and flags step by step. Most tests build an EditorBody
 * scene, run one step so that the body starts, feed input and then compare positions or fields
 * after a known number of steps. The last test checks the same wiring on the body instantiated
 * from its template. The body's _this pointer and the sensitivity event are static, so they
 * outlive a single scene.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "editor/body/FirstPersonControllerBuild.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "level/settings/SettingsEvents.h"

namespace {

using editor::FirstPersonControllerBuild;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// At the walk speed of 6 one step covers 6 * 0.02 = 0.12 units.
constexpr float kStep = 0.02f;
constexpr float kWalk = 6.0f;

// A body standing in an empty room (or above a floor), with its camera child, joystick and look pad.
struct EditorBody {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // input and the references below all come from this harness.
    engine::testing::Harness h;
    engine::prefs::MemoryPreferenceStore* store = nullptr;
    engine::ScriptedInput input{h.runtime().system<engine::InputSystem>()};
    GameObject& object;
    FirstPersonControllerBuild& body;
    level::ToushPad& pad;
    engine::OnScreenJoystick& joystick;

    // No step runs in here, so a test can still change the stored preferences or the scene before
    // the body starts.
    explicit EditorBody(bool keyboard = false, Vector3 position = {0, 10, 0})
        : object(h.createObject("Player")),
          body(object.addComponent<FirstPersonControllerBuild>()),
          pad(h.createObject("Look").addComponent<level::ToushPad>()),
          joystick(h.createObject("Joystick").addComponent<engine::OnScreenJoystick>()) {
        // The preferences own the store; the scene keeps a plain pointer to it for the tests to
        // write through.
        store =
            &engine::prefs::Preferences::install(h.runtime(), std::make_unique<engine::prefs::MemoryPreferenceStore>());
        object.transform().setPosition(position);
        object.addComponent<engine::CharacterController>();
        GameObject& camera = h.createObject("CameraTarget", &object.transform());
        body.CameraTarget = &camera.transform();
        body.ToushPad = &pad;
        body.joystick = &joystick;
        body.m_WalkSpeed = kWalk;
        body.sensor_end_djoistik = keyboard;
    }

    void physicsSteps(int steps) { h.steps(steps, kStep); }

    // Pushes the on-screen joystick by `pixels` from where the finger went down.
    void push(Vector2 pixels) {
        // The finger goes down and drags but is never lifted, so the deflection holds for the
        // steps that follow.
        engine::PointerEventData finger;
        finger.pointerId = 0;
        finger.position = {100, 100};
        joystick.onPointerDown(finger);
        finger.position = finger.position + pixels;
        joystick.onDrag(finger);
    }

    Vector3 position() const { return object.transform().position(); }
};

float horizontal(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

TEST(EditorBody, AnyDeflectionWalksAtTheWalkSpeed) {
    struct Case {
        const char* name;
        bool keyboard;
        Vector2 joystickPixels;  // joystick: a full deflection is 50 pixels
    };
    // The inputs differ in length but must give one speed: {5, 0} is a tenth of the full 50
    // pixels, while {40, 30} is exactly 50 long.
    const Case cases[] = {
        {"keyboard forward and right together", true, {}},
        {"joystick pushed a tenth of the way", false, {5, 0}},
        {"joystick pushed fully at a slant", false, {40, 30}},
    };
    for (const Case& c : cases) {
        EditorBody scene(c.keyboard);
        scene.h.step(kStep);
        if (c.keyboard) {
            scene.input.press("w");
            scene.input.press("d");
            scene.physicsSteps(30);  // the key axes ease up to 1
            // Both axes at 1 would make a vector 1.41 long; scaled to length 1, each part is the
            // square root of a half.
            ASSERT_EQ(scene.body.m_Input, Vector2(std::sqrt(0.5f), std::sqrt(0.5f))) << c.name;
        } else {
            scene.push(c.joystickPixels);
        }
        scene.physicsSteps(1);
        const Vector3 before = scene.position();
        // Ten steps last 0.2 s, so at speed 6 the body covers 1.2 units.
        scene.physicsSteps(10);
        EXPECT_NEAR(horizontal(scene.position() - before) / (10 * kStep), kWalk, 1e-3f) << c.name;
        EXPECT_NEAR(horizontal(scene.body.m_MoveDir), kWalk, 1e-4f) << c.name;
        EXPECT_EQ(scene.position().y, before.y) << c.name << ": no gravity";
    }
}

TEST(EditorBody, FlyButtonsClimbOrSinkAtFourOneStepLaterAndUpWins) {
    struct Case {
        const char* name;
        bool up, down;
        float speed;
    };
    const Case cases[] = {
        {"up", true, false, 4}, {"down", false, true, -4}, {"both", true, true, 4}, {"neither", false, false, 0}};
    // In keyboard mode too: keys that stay up leave the held buttons alone.
    for (bool keyboard : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(keyboard ? "keyboard mode" : "joystick mode");
            EditorBody scene(keyboard);
            scene.h.step(kStep);
            if (c.up) scene.body.UP_fly_trye();
            if (c.down) scene.body.DOWN_fly_true();
            // A step moves the body by the vertical speed set in the step before. So the first
            // step after a press leaves y unchanged, and the second moves it by 4 * 0.02 = 0.08.
            float y = scene.position().y;
            scene.physicsSteps(1);
            EXPECT_EQ(scene.position().y, y) << c.name << ": the first step still moves with last step's speed";
            y = scene.position().y;
            scene.physicsSteps(1);
            EXPECT_NEAR(scene.position().y - y, c.speed * kStep, 1e-4f) << c.name;
            scene.body.UP_fly_false();
            scene.body.DOWN_fly_false();
            // The first of these steps still carries the old speed and the second is at rest, so y
            // is read only after both.
            scene.physicsSteps(2);
            y = scene.position().y;
            scene.physicsSteps(1);
            EXPECT_EQ(scene.position().y, y) << c.name << ": released, it hovers";
        }
}

TEST(EditorBody, KeyboardFlagsChangeOnlyOnAxisValuesOfExactlyOneOrZero) {
    EditorBody scene(true);
    // An eased binding, so that the axis reads values in between.
    engine::AxisBinding eased;
    eased.name = "Jump";
    eased.positive = {"space"};
    engine::InputSystem::current().defineAxis(eased);
    scene.h.step(kStep);
    scene.input.press("space");
    scene.h.step(0.1f);
    EXPECT_FALSE(scene.body.verx) << "a reading in between leaves the flag";
    // Thirty steps give the eased axis 0.6 s, enough to arrive at exactly 1, and after the release
    // at exactly 0.
    scene.physicsSteps(30);
    EXPECT_TRUE(scene.body.verx);
    scene.input.release("space");
    scene.h.step(0.1f);
    // The two asserts prove that the axis really is on its way down; at exactly 0 the flag check
    // after them would test something else.
    const float between = engine::InputSystem::current().getAxis("Jump");
    ASSERT_GT(between, 0.0f);
    ASSERT_LT(between, 1.0f);
    EXPECT_TRUE(scene.body.verx) << "a reading in between leaves the flag";
    scene.physicsSteps(30);
    EXPECT_FALSE(scene.body.verx);

    scene.input.press("left ctrl");
    scene.physicsSteps(2);
    EXPECT_TRUE(scene.body.niz);
    EXPECT_EQ(scene.body.m_MoveDir.y, -4.0f);
}

TEST(EditorBody, JoystickModeIgnoresTheKeys) {
    EditorBody scene(false);
    scene.h.step(kStep);
    scene.input.press("w");
    scene.input.press("space");
    scene.physicsSteps(20);
    EXPECT_FALSE(scene.body.verx);
    // The joystick is untouched and W is ignored, so the input stays zero.
    EXPECT_EQ(scene.body.m_Input, Vector2());
}

// A drag on the look pad by the pixels, as the pad takes it from a pointer that holds it.
void dragPad(level::ToushPad& pad, Vector2 pixels) {
    // Both events are placed relative to PointerOld, so the press itself moves nothing and the
    // drag is exactly the given pixels long. A pad that is already pressed gets no second press,
    // which lets repeated calls form one long drag.
    if (!pad.Pressed) {
        engine::PointerEventData down;
        down.position = pad.PointerOld;
        pad.onPointerDown(down);
    }
    engine::PointerEventData drag;
    drag.position = pad.PointerOld + pixels;
    pad.onDrag(drag);
}

void releasePad(level::ToushPad& pad) {
    engine::PointerEventData up;
    // Lifting the finger where the pad last had it adds no movement.
    up.position = pad.PointerOld;
    pad.onPointerUp(up);
}

TEST(EditorBody, ADragTurnsByItsPixelsAtAnyFrameRateAndTheAnglesFollowSmoothed) {
    struct Case {
        float dt;
        float fraction;  // of the way to the target after one frame
    };
    // The fraction is 20 times the frame time, capped at 1: 0.1 s gives 2, cut to 1, and 0.02 s
    // gives 0.4.
    const Case cases[] = {{0.1f, 1.0f}, {0.02f, 0.4f}, {0.01f, 0.2f}};
    // A pixel turns 0.5 * 15 / 60 = 0.125 degrees, at any frame time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        EditorBody scene;
        // The disabled pad still takes the events that dragPad calls on it directly.
        scene.pad.setEnabled(false);
        scene.h.step(c.dt);
        const float yaw0 = scene.body.m_yaw, pitch0 = scene.body.m_pitch;
        dragPad(scene.pad, {80, -32});
        scene.h.step(c.dt);
        // 80 pixels across are 10 degrees of yaw. The pitch has the opposite sign to the drag, so
        // -32 pixels raise it by 4 degrees. At 0.02 s the first frame turns 0.4 of that, 4 degrees
        // of yaw and 1.6 of pitch.
        const float wantYaw = yaw0 + 80 * 0.125f, wantPitch = pitch0 + 32 * 0.125f;
        EXPECT_NEAR(scene.body.m_desiredYaw, wantYaw, 1e-4f);
        EXPECT_NEAR(scene.body.m_desiredPitch, wantPitch, 1e-4f);
        EXPECT_NEAR(scene.body.m_yaw, yaw0 + (wantYaw - yaw0) * c.fraction, 1e-4f);
        EXPECT_NEAR(scene.body.m_pitch, pitch0 + (wantPitch - pitch0) * c.fraction, 1e-4f);
        EXPECT_NEAR(scene.body.CameraTarget->localEulerAngles().x, scene.body.m_pitch, 1e-3f);
        // The same drag spread over many frames turns as far.
        for (int frame = 0; frame < 10; ++frame) {
            dragPad(scene.pad, {8, 0});
            scene.h.step(c.dt);
        }
        // Ten drags of 8 pixels add another 10 degrees. Only the target is compared, because at
        // short frame times the smoothed yaw still trails it.
        EXPECT_NEAR(scene.body.m_desiredYaw, wantYaw + 80 * 0.125f, 1e-4f);
    }
}

TEST(EditorBody, OnlyDragsTurnNotWherePressesGoDown) {
    EditorBody scene;
    scene.pad.setEnabled(false);
    scene.h.step(kStep);
    dragPad(scene.pad, {40, 0});
    releasePad(scene.pad);
    // The next press far away, in the same frame as the release: the pointer jumped, nothing was dragged.
    scene.pad.PointerOld = {900, 650};
    dragPad(scene.pad, {0, 0});
    scene.h.step(kStep);
    // 5 degrees is the first drag alone. It must survive the release in the same frame, and the
    // jump to {900, 650} must add nothing.
    EXPECT_FLOAT_EQ(scene.body.m_desiredYaw, 40 * 0.125f);
    EXPECT_FLOAT_EQ(scene.body.m_desiredPitch, 0.0f);
    releasePad(scene.pad);
    scene.h.step(kStep);
    EXPECT_FLOAT_EQ(scene.body.m_desiredYaw, 40 * 0.125f) << "a released pad turns no further";
}

TEST(EditorBody, PitchStopsAtTheLimitsWhileYawKeepsGrowing) {
    for (const float drag : {-500.0f, 500.0f}) {
        EditorBody scene;
        scene.h.step(kStep);
        scene.pad.setEnabled(false);
        // Each frame asks for 62.5 degrees of pitch, so the limit is reached in the second one,
        // and the rest check that it holds.
        for (int frame = 0; frame < 200; ++frame) {
            dragPad(scene.pad, {300, drag});
            scene.h.step(0.05f);
            ASSERT_GE(scene.body.m_desiredPitch, -90.0f);
            ASSERT_LE(scene.body.m_desiredPitch, 90.0f);
        }
        EXPECT_EQ(scene.body.m_desiredPitch, drag > 0 ? -90.0f : 90.0f);
        EXPECT_NEAR(scene.body.m_pitch, scene.body.m_desiredPitch, 1e-3f);
        EXPECT_GT(scene.body.m_yaw, 360.0f);
        const Vector3 euler = scene.object.transform().eulerAngles();
        // m_yaw is not wrapped while the Euler angle is. 200 frames of 37.5 degrees make 7500,
        // which leaves 300 after whole turns. Other drag or frame counts should also end well away
        // from a multiple of 360, where the two sides could differ by a full turn.
        EXPECT_NEAR(std::fmod(scene.body.m_yaw, 360.0f), euler.y, 1e-2f);
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f) << "the body never tilts";
    }
}

TEST(EditorBody, SensitivityIsTheStoredValueUnscaledFromTheStartAndOnEachEdit) {
    {
        // The block ends this scene before the next one is built, because both would share the
        // static _this and the sensitivity event.
        EditorBody scene;
        scene.h.step(kStep);
        EXPECT_EQ(scene.body.CameraSensitivity, 0.5f) << "nothing stored: the scene's value stays";
    }
    EditorBody scene;
    scene.store->setFloat("MouseSens", 2.5f);
    // A resolution setting is stored too, so that any scaling by it would show up in the
    // sensitivity.
    scene.store->setInt("ResolutionTarget", 4);
    // Counted before the first step, when the body has not subscribed yet; the count must be back
    // at this value once the body is destroyed.
    const std::size_t listeners = level::SettingsEvents::_Sensitivity.size();
    scene.h.step(kStep);
    EXPECT_EQ(FirstPersonControllerBuild::_this.get(), &scene.body);
    EXPECT_EQ(scene.body.CameraSensitivity, 2.5f) << "read at start, unscaled by the resolution";
    scene.store->setFloat("MouseSens", 1.5f);
    level::SettingsEvents::_Sensitivity.raise();
    EXPECT_EQ(scene.body.CameraSensitivity, 1.5f) << "and again on each edit";

    // The scene's object and body references must not be used after this.
    scene.h.runtime().destroy(&scene.object);
    scene.h.step(kStep);
    EXPECT_FALSE(FirstPersonControllerBuild::_this);
    EXPECT_EQ(level::SettingsEvents::_Sensitivity.size(), listeners);
    // Raised once more with the body gone: a listener left behind would call into a destroyed
    // object.
    level::SettingsEvents::_Sensitivity.raise();
}

TEST(EditorBody, OnARampTheHorizontalSpeedIsTheWalkSpeedTimesTheSlopesCosine) {
    for (const float degrees : {0.0f, 20.0f, 35.0f}) {
        EditorBody scene(false, {0, 0, 0});
        // A ramp falling toward +z, its surface through the origin; the body rests on it.
        GameObject& ramp = scene.h.createObject("Ramp");
        ramp.addComponent<engine::BoxCollider>().setSize({10, 1, 40});
        ramp.transform().setRotation(engine::Quaternion::euler(degrees, 0, 0));
        // The box is 1 thick, so moving its centre half a unit down its own tilted axis puts the
        // top face through the origin. The rotation has to be set first, as this line reads it.
        ramp.transform().setPosition(ramp.transform().rotation() * Vector3{0, -0.5f, 0});
        const float height = scene.object.getComponent<engine::CharacterController>()->height();
        scene.object.transform().setPosition({0, height * 0.5f + 0.1f, 0});
        scene.h.step(kStep);
        scene.push({0, 50});
        const Vector3 before = scene.position();
        scene.physicsSteps(1);
        // The body keeps its full speed along the slope, and only the horizontal part shrinks: at
        // 20 degrees 6 * 0.940 = 5.64, at 35 degrees 6 * 0.819 = 4.91.
        EXPECT_NEAR(horizontal(scene.position() - before) / kStep, kWalk * std::cos(degrees * 3.14159265f / 180), 1e-3f)
            << degrees;
    }
}

}  // namespace

namespace {

TEST(EditorBodyTemplate, CarriesACameraThePadTheJoystickAndFlyButtonsWired) {
    engine::testing::Harness h;
    GameObject* made =
        engine::resources::Templates::instantiate("Editor/FreeFlyBody", {0, 5, 0}, engine::Quaternion::identity());
    ASSERT_NE(made, nullptr);
    h.step(kStep);
    // The message after the check is evaluated only on failure, so front() is never called on an
    // empty log.
    EXPECT_TRUE(h.logs().empty()) << h.logs().front().text;
    auto& body = *made->getComponent<FirstPersonControllerBuild>();
    EXPECT_EQ(FirstPersonControllerBuild::_this.get(), &body);
    // An assert rather than an expect, because the lines below dereference these pointers.
    ASSERT_TRUE(body.CameraTarget && body.ToushPad && body.joystick && body.UpButton && body.DownButton);
    EXPECT_NE(body.CameraTarget->gameObject().getComponentInChildren<engine::Camera>(), nullptr);
    EXPECT_EQ(engine::Camera::main(), body.CameraTarget->gameObject().getComponentInChildren<engine::Camera>());
    EXPECT_NE(body.m_CharacterController.get(), nullptr);

    // The pointer events go to the buttons and not to the body, so the flags change only if the
    // template wired them up.
    engine::PointerEventData finger;
    body.UpButton->onPointerDown(finger);
    EXPECT_TRUE(body.verx);
    body.UpButton->onPointerUp(finger);
    EXPECT_FALSE(body.verx);
    body.DownButton->onPointerDown(finger);
    EXPECT_TRUE(body.niz);

    h.runtime().destroy(made);
    h.step(kStep);
    EXPECT_FALSE(FirstPersonControllerBuild::_this);
}

}  // namespace
