/*
 * Keeps one value slot per controller parameter, at the parameter's index in the controller.
 * Setting a controller rebuilds the slots from the defaults; the getters and setters then go
 * through find, which turns a name and a type into a slot. The controller may be shared and is not
 * written here, so the values belong to this animator alone.
 */
#include "engine/anim/Animator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

const char* typeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

using Type = AnimatorControllerParameterType;

}  // namespace

// The slots are made once, here, so a controller needs all its parameters before it is set. With a
// null controller the loop finds no parameters and no slots remain.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    for (const AnimatorControllerParameter& p : parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // Static, so that the returned reference stays valid when there is no controller.
    static const std::vector<AnimatorControllerParameter> none;
    return controller_ ? controller_->parameters() : none;
}

// Callers that accept a single type pass it twice. The warning for a wrong type names only the
// first one.
const Animator::Value* Animator::find(std::string_view name, Type type, Type alsoAccepted) const {
    std::optional<std::size_t> index = controller_ ? controller_->indexOf(name) : std::nullopt;
    if (!index) {
        Log::warning("Animator on " + gameObject().name() + ": no parameter '" + std::string(name) + "'");
        return nullptr;
    }
    Type actual = parameters()[*index].type;
    if (actual != type && actual != alsoAccepted) {
        Log::warning("Animator on " + gameObject().name() + ": parameter '" + std::string(name) + "' is of type " +
                     typeName(actual) + ", not " + typeName(type));
        return nullptr;
    }
    return &values_[*index];
}

Animator::Value* Animator::find(std::string_view name, Type type, Type alsoAccepted) {
    // Casting const away is allowed because this overload runs on a non-const animator, whose
    // slots are not const either.
    return const_cast<Value*>(static_cast<const Animator*>(this)->find(name, type, alsoAccepted));
}

float Animator::getFloat(std::string_view name) const {
    const Value* v = find(name, Type::Float, Type::Float);
    return v ? v->f : 0.0f;
}

void Animator::setFloat(std::string_view name, float value) {
    if (Value* v = find(name, Type::Float, Type::Float)) v->f = value;
}

int Animator::getInteger(std::string_view name) const {
    const Value* v = find(name, Type::Int, Type::Int);
    return v ? v->i : 0;
}

void Animator::setInteger(std::string_view name, int value) {
    if (Value* v = find(name, Type::Int, Type::Int)) v->i = value;
}

bool Animator::getBool(std::string_view name) const {
    // A trigger keeps its state in the same bool field, so it can be read here too.
    const Value* v = find(name, Type::Bool, Type::Trigger);
    return v && v->b;
}

void Animator::setBool(std::string_view name, bool value) {
    // Unlike getBool this refuses a trigger, which is changed by name only through setTrigger and
    // resetTrigger.
    if (Value* v = find(name, Type::Bool, Type::Bool)) v->b = value;
}

void Animator::setTrigger(std::string_view name) {
    if (Value* v = find(name, Type::Trigger, Type::Trigger)) v->b = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (Value* v = find(name, Type::Trigger, Type::Trigger)) v->b = false;
}

}  // namespace engine
