/*
 * Total time is held in two parts: what finished runs have banked and, while running, the start of
 * the current run. Reading adds the two and leaves the watch running.
 */
#include "engine/platform/Stopwatch.h"

namespace engine {

Stopwatch Stopwatch::startNew() {
    Stopwatch watch;
    watch.start();
    return watch;
}

void Stopwatch::start() {
    // Moving startedAt_ here would lose the time of the current run.
    if (running_) return;
    startedAt_ = Clock::now();
    running_ = true;
}

void Stopwatch::stop() {
    if (!running_) return;
    banked_ += Clock::now() - startedAt_;
    running_ = false;
}

void Stopwatch::reset() {
    banked_ = {};
    running_ = false;
}

void Stopwatch::restart() {
    reset();
    start();
}

Stopwatch::Clock::duration Stopwatch::elapsed() const {
    return running_ ? banked_ + (Clock::now() - startedAt_) : banked_;
}

std::int64_t Stopwatch::elapsedMilliseconds() const {
    // The cast cuts off the fraction: 1999 microseconds give 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed()).count();
}

double Stopwatch::elapsedSeconds() const { return std::chrono::duration<double>(elapsed()).count(); }

}  // namespace engine
