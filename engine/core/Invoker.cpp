/*
 * Keeps timed calls in one list and fires the due ones in process(). The period encodes the mode:
 * negative fires once, zero once per pass, positive at that interval. cancel only sets a flag and
 * process() erases flagged entries at its end, so cancelling inside a call leaves the list intact.
 */
#include "engine/core/Invoker.h"

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A destroyed owner reads as null and so matches nothing.
bool matches(const Behaviour* owner, const std::string& entryKey, const Behaviour& wanted, std::string_view key) {
    return owner == &wanted && (key.empty() || entryKey == key);
}

}  // namespace

void Invoker::invoke(Behaviour& owner, std::string key, std::function<void()> method, float delay) {
    add(owner, std::move(key), std::move(method), delay, -1.0);
}

void Invoker::invokeRepeating(Behaviour& owner, std::string key, std::function<void()> method, float delay,
                              float period) {
    // Negative periods become 0, because a negative value would mean once.
    add(owner, std::move(key), std::move(method), delay, period > 0 ? period : 0.0);
}

void Invoker::add(Behaviour& owner, std::string key, std::function<void()> method, float delay, double period) {
    auto entry = std::make_shared<Entry>();
    entry->owner = &owner;
    entry->key = std::move(key);
    entry->method = std::move(method);
    entry->due = clock_.timeAsDouble() + (delay > 0 ? delay : 0.0f);
    entry->period = period;
    entries_.push_back(std::move(entry));
}

void Invoker::cancel(const Behaviour& owner, std::string_view key) {
    for (auto& entry : entries_)
        if (matches(entry->owner.get(), entry->key, owner, key)) entry->cancelled = true;
}

bool Invoker::isInvoking(const Behaviour& owner, std::string_view key) const {
    for (const auto& entry : entries_)
        if (!entry->cancelled && matches(entry->owner.get(), entry->key, owner, key)) return true;
    return false;
}

void Invoker::process() {
    const double now = clock_.timeAsDouble();
    std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (auto& entry : snapshot) {
        // Catches up after a long frame: due 1.0, period 0.5 and now 2.2 fire three times and
        // leave due at 2.5. Owner and flag are tested again before each call, so a call can end
        // its own repetition.
        while (!entry->cancelled && entry->owner && entry->due <= now) {
            if (entry->period < 0) entry->cancelled = true;  // once: done before the call, so it may re-invoke
            entry->method();
            if (entry->period <= 0) break;
            entry->due += entry->period;
        }
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->cancelled || !e->owner; });
}

}  // namespace engine
