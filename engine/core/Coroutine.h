#pragma once
// Timed sequences: a behaviour method returning `Coroutine` runs until its first co_await when it is started
// (Behaviour::startCoroutine), then is resumed by the frame loop whenever what it awaits is ready:
//   co_await WaitForSeconds{1.5f};      scaled game time
//   co_await WaitForSecondsRealtime{1}; unscaled time
//   co_await NextFrame{};               the next frame's sequence pass
//   co_await NextFixedStep{};           after the next fixed step
//   co_await WaitUntil{pred};           first pass where pred() is true (WaitWhile: false)
//   co_await otherSequence();           starts it on the same behaviour and waits for its end
//   co_await handle;                    waits for a sequence started elsewhere
//   co_await request;                   any object with `bool isDone() const` (an HTTP request, a scene load)
// A sequence stops, without running further, when its behaviour's object is destroyed or deactivated, or when
// it is stopped; its locals are destroyed then.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;
class CoroutineScheduler;

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct NextFixedStep {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// What a suspended sequence waits for; checked by the scheduler on each pass.
struct WaitCondition {
    enum class Kind { Frame, FixedStep };
    Kind kind = Kind::Frame;
    std::function<bool()> ready;  // empty: ready on the next pass of its kind
};

// Shared state of one started sequence: lets others await it or stop it.
struct CoroutineState {
    bool done = false;
    bool stopped = false;
};

class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::shared_ptr<CoroutineState> state) : state_(std::move(state)) {}
    // True once the sequence ran to its end or was stopped (an empty handle counts as done).
    bool isDone() const { return !state_ || state_->done; }
    bool valid() const { return state_ != nullptr; }
    const std::shared_ptr<CoroutineState>& state() const { return state_; }

private:
    std::shared_ptr<CoroutineState> state_;
};

template <class T>
concept DoneQueryable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

class Coroutine {
public:
    struct promise_type {
        WaitCondition waiting;
        Coroutine* awaitedChild = nullptr;  // a nested sequence awaiting its start
        CoroutineHandle childHandle;
        std::exception_ptr error;

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(NextFixedStep);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(const CoroutineHandle& handle);
        std::suspend_always await_transform(Coroutine&& child);
        template <DoneQueryable T>
        std::suspend_always await_transform(const T& awaited) {
            const T* target = &awaited;
            waiting = {WaitCondition::Kind::Frame, [target] { return target->isDone(); }};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    // Gives up ownership of the frame (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

}  // namespace engine
