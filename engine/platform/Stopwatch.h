#pragma once
// Measures elapsed real time on the monotonic clock, so changes of the wall clock never show in it. Time adds
// up only while it runs; a new stopwatch is stopped at zero.

#include <chrono>
#include <cstdint>

namespace engine {

class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    // A stopwatch that is already running.
    static Stopwatch startNew();

    // Starting a running stopwatch or stopping a stopped one changes nothing.
    void start();
    void stop();
    // Stops it at zero.
    void reset();
    // Zero, then running.
    void restart();

    bool isRunning() const { return running_; }
    Clock::duration elapsed() const;
    // Whole milliseconds, rounded down.
    std::int64_t elapsedMilliseconds() const;
    double elapsedSeconds() const;

private:
    Clock::duration banked_{};  // from the runs before the current one
    Clock::time_point startedAt_{};
    bool running_ = false;
};

}  // namespace engine
