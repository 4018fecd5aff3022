#pragma once
// Delayed and repeated invocation of a behaviour's method in scaled game time. A repeated invocation fires
// once for every period that fell due since the last pass, so clocks that count ticks never lose one to a
// long frame. Invocations end with their behaviour.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Clock;

class Invoker {
public:
    explicit Invoker(const Clock& clock) : clock_(clock) {}

    // Calls `method` once, `delay` seconds from now (at the first pass at or after that time).
    void invoke(Behaviour& owner, std::string key, std::function<void()> method, float delay);
    // Calls `method` after `delay`, then every `period` seconds. A period of 0 or less repeats once per pass.
    void invokeRepeating(Behaviour& owner, std::string key, std::function<void()> method, float delay, float period);
    // Cancels the owner's invocations with this key (all of them when key is empty). Safe inside a call.
    void cancel(const Behaviour& owner, std::string_view key = {});
    bool isInvoking(const Behaviour& owner, std::string_view key = {}) const;

    // Fires everything that is due. An invocation added during the pass waits for the next pass.
    void process();

private:
    struct Entry {
        Ref<Behaviour> owner;
        std::string key;
        std::function<void()> method;
        double due;
        double period;  // < 0: once
        bool cancelled = false;
    };

    void add(Behaviour& owner, std::string key, std::function<void()> method, float delay, double period);

    const Clock& clock_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
