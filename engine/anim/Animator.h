#pragma once
// Plays an animator controller on its object. The game drives it through the controller's parameters, by
// name and type; they keep the value last set, which is the state game code reads back. There is no state
// machine here to consume triggers, so a trigger stays set until resetTrigger. Using a name the controller
// does not have, or a parameter as the wrong type, logs a warning and changes nothing (getters then read 0 or
// false).

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Animator : public Behaviour {
public:
    // Takes another controller; every parameter starts again from its default. Null leaves none.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    ENGINE_REFLECT(Animator, (controller, setController))

    std::size_t parameterCount() const { return values_.size(); }
    // The parameters in the controller's order (empty without a controller).
    const std::vector<AnimatorControllerParameter>& parameters() const;

    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    int getInteger(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    // Also reads whether a trigger is set.
    bool getBool(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    // The slot of a parameter of that name and one of the accepted types, or null (after a warning).
    const Value* find(std::string_view name, AnimatorControllerParameterType type,
                      AnimatorControllerParameterType alsoAccepted) const;
    Value* find(std::string_view name, AnimatorControllerParameterType type,
                AnimatorControllerParameterType alsoAccepted);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
};

}  // namespace engine
