/*
 * Exercises how an animator stores parameter values separately from the controller that declares
 * them. A controller supplies names, types and defaults; setting it on an animator starts that
 * animator's values from those defaults, and later sets and gets go by name. Misuse is checked
 * through the harness's log: a wrong name or type given to an animator is a warning, a refused
 * declaration on a controller is an error.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorControllerParameter;
using Type = engine::AnimatorControllerParameterType;
using engine::testing::Harness;

// Makes a new controller on each call, with at least one parameter of every type. Each entry
// carries a float, an int and a bool default, and its type decides which one counts: "Count"
// starts at 3 and ignores its 0.0f.
std::shared_ptr<AnimatorController> gunController() {
    auto controller = std::make_shared<AnimatorController>("PortalGun");
    controller->addParameter({"Speed", Type::Float, 0.5f, 0, false});
    controller->addParameter({"Count", Type::Int, 0.0f, 3, false});
    controller->addParameter({"Shot", Type::Bool, 0.0f, 0, false});
    controller->addParameter({"Play", Type::Bool, 0.0f, 0, true});
    controller->addParameter({"Reload", Type::Trigger, 0.0f, 0, false});
    controller->addClip(std::make_shared<engine::AnimationClip>("animationShot", 0.8f));
    return controller;
}

class AnimatorParameters : public ::testing::Test {
protected:
    // The animator reference is initialised from an object made by the harness, so h has to stay
    // declared before it.
    AnimatorParameters() : animator(h.createObject("gun").addComponent<Animator>()) {
        animator.setController(gunController());
    }
    Harness h;
    Animator& animator;
};

TEST_F(AnimatorParameters, StartAtTheirDefaultsAndKeepWhatIsSet) {
    EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.getInteger("Count"), 3);
    EXPECT_FALSE(animator.getBool("Shot"));
    EXPECT_TRUE(animator.getBool("Play"));
    animator.setFloat("Speed", 2.25f);
    animator.setInteger("Count", -7);
    animator.setBool("Shot", true);
    EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 2.25f);
    EXPECT_EQ(animator.getInteger("Count"), -7);
    EXPECT_TRUE(animator.getBool("Shot"));
    animator.setBool("Shot", false);
    EXPECT_FALSE(animator.getBool("Shot"));
    // Setting and reading with the right names and types must log nothing.
    EXPECT_TRUE(h.logs().empty());
}

TEST_F(AnimatorParameters, TriggersStaySetUntilReset) {
    EXPECT_FALSE(animator.getBool("Reload"));
    animator.setTrigger("Reload");
    // Three frames pass to show that stepping alone does not clear a trigger; only resetTrigger
    // does. Its state is read with getBool.
    h.steps(3);
    EXPECT_TRUE(animator.getBool("Reload"));
    animator.resetTrigger("Reload");
    EXPECT_FALSE(animator.getBool("Reload"));
}

TEST_F(AnimatorParameters, UnknownNamesAndWrongTypesChangeNothing) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* warning;
    };
    // The type check is strict in both directions, with no conversion: even an int parameter
    // refuses a float. Warnings give the declared type first, then the one asked for.
    const Case cases[] = {
        {"unknown bool", [&] { animator.setBool("Kill", true); }, "no parameter 'Kill'"},
        {"float as bool", [&] { animator.setBool("Speed", true); }, "'Speed' is of type float, not bool"},
        {"bool as float", [&] { animator.setFloat("Shot", 1.0f); }, "'Shot' is of type bool, not float"},
        {"trigger as bool", [&] { animator.setBool("Reload", true); }, "'Reload' is of type trigger, not bool"},
        {"bool as trigger", [&] { animator.setTrigger("Shot"); }, "'Shot' is of type bool, not trigger"},
        {"int as float", [&] { animator.setFloat("Count", 4.0f); }, "'Count' is of type int, not float"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a warning left by an earlier one cannot satisfy the
        // check.
        h.clearLogs();
        c.act();
        EXPECT_TRUE(h.logged(engine::LogKind::Warning, c.warning)) << c.what;
    }
    // After all the refused calls the values are still the defaults from gunController.
    EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.getInteger("Count"), 3);
    EXPECT_FALSE(animator.getBool("Shot"));
    EXPECT_FALSE(animator.getBool("Reload"));
    // Reading an unknown name gives zero or false instead of failing.
    EXPECT_EQ(animator.getFloat("Missing"), 0.0f);
    EXPECT_FALSE(animator.getBool("Missing"));
}

TEST_F(AnimatorParameters, ListsTheControllersParametersInOrderForSynchronisation) {
    ASSERT_EQ(animator.parameterCount(), 5u);
    std::vector<std::string> names;
    std::vector<Type> types;
    for (const AnimatorControllerParameter& p : animator.parameters()) {
        names.push_back(p.name);
        types.push_back(p.type);
    }
    // The order is that of the addParameter calls, so a position in the list identifies the same
    // parameter for every animator using this controller.
    EXPECT_EQ(names, (std::vector<std::string>{"Speed", "Count", "Shot", "Play", "Reload"}));
    EXPECT_EQ(types, (std::vector<Type>{Type::Float, Type::Int, Type::Bool, Type::Bool, Type::Trigger}));
    EXPECT_FLOAT_EQ(animator.controller()->findClip("animationShot")->length(), 0.8f);
    EXPECT_EQ(animator.controller()->findClip("animationDeletePortals"), nullptr);
}

TEST(Animator, AnimatorsSharingAControllerKeepTheirOwnValues) {
    Harness h;
    auto controller = gunController();
    Animator& first = h.createObject("a").addComponent<Animator>();
    Animator& second = h.createObject("b").addComponent<Animator>();
    first.setController(controller);
    second.setController(controller);
    first.setBool("Shot", true);
    EXPECT_FALSE(second.getBool("Shot"));
    // Even though the pointer is the one already set, the call resets the values, so "Shot" goes
    // back from true to false.
    first.setController(controller);
    EXPECT_FALSE(first.getBool("Shot")) << "a controller set again starts from its defaults";

    // An animator without a controller has no parameters, so a set is refused with the same
    // warning as an unknown name.
    Animator& bare = h.createObject("c").addComponent<Animator>();
    EXPECT_EQ(bare.parameterCount(), 0u);
    bare.setBool("Shot", true);
    EXPECT_TRUE(h.logged(engine::LogKind::Warning, "no parameter 'Shot'"));
}

TEST(AnimatorController, RefusesEmptyAndRepeatedNames) {
    // Needed even though no object is created here: the refusals are read from its log at the end.
    Harness h;
    AnimatorController controller("Door");
    EXPECT_TRUE(controller.addParameter({"Open", Type::Bool, 0, 0, false}));
    // Names must be unique regardless of type, and the first declaration wins: "Open" stays a
    // bool.
    EXPECT_FALSE(controller.addParameter({"Open", Type::Float, 0, 0, false}));
    EXPECT_FALSE(controller.addParameter({"", Type::Float, 0, 0, false}));
    ASSERT_EQ(controller.parameters().size(), 1u);
    EXPECT_EQ(controller.parameters()[0].type, Type::Bool);
    // The result is optional because 0 is a valid index; an unknown name gives an empty result,
    // not a number.
    EXPECT_EQ(controller.indexOf("Open"), 0u);
    EXPECT_FALSE(controller.indexOf("Close").has_value());
    EXPECT_TRUE(h.logged(engine::LogKind::Error, "'Open' is empty or taken"));
}

}  // namespace
