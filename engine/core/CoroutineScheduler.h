#pragma once
// Runs the started sequences of one runtime: resumes each one whose wait is over, once per pass.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Clock;

class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const Clock& clock) : clock_(clock) {}
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Runs the sequence up to its first wait. Returns its handle (already done when it never waited).
    CoroutineHandle start(Behaviour& owner, Coroutine coroutine);
    // Stops one sequence; it never resumes again. Stopping a finished one does nothing.
    void stop(const CoroutineHandle& handle);
    // Stops every sequence started on this behaviour.
    void stopAll(const Behaviour& owner);

    // One pass over the frame sequences (after update) or the fixed-step sequences (after each fixed step).
    void resumeFrame();
    void resumeFixedStep();

    std::size_t runningCount() const { return entries_.size(); }
    const Clock& clock() const { return clock_; }

private:
    struct Entry {
        Coroutine::Handle handle;
        Ref<Behaviour> owner;
        std::shared_ptr<CoroutineState> state;
        bool running = false;
    };

    void resumePass(WaitCondition::Kind kind);
    // Resumes until the sequence waits or ends; starts an awaited child first. Returns false once it ended.
    bool advance(Entry& entry);
    void finish(Entry& entry);
    bool ownerGone(const Entry& entry) const;
    void collectFinished();

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int passDepth_ = 0;
};

}  // namespace engine
