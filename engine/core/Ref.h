#pragma once
// A weak reference to a scene object or component: it reads as absent once its target is destroyed,
// so a stale link is skipped instead of followed.

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr once it was destroyed (or when none was set).
    T* get() const { return (target_ && *life_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Two references are equal when they name the same live target, or are both absent.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    void reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> life_;
};

}  // namespace engine
