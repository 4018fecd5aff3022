#pragma once
// A benchmark of our code beside its anchor (the raw library on the same input): each iteration runs the anchor,
// then ours, so both see the same load of a shared machine. Reports the median time of each in microseconds and
// their ratio, ours over the anchor's ("ratio"); the benchmark's own time is ours. Given the items one iteration
// handles, also how many a second each gets through.
//
//     void MapParse(benchmark::State& state) { bench::sideBySide(state, [&] { ours(); }, [&] { anchor(); }); }
//     BENCHMARK(MapParse)->UseManualTime();

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

inline double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

template <class Ours, class Anchor>
void sideBySide(benchmark::State& state, Ours&& ours, Anchor&& anchor, long itemsPerIteration = 0) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> oursUs, anchorUs;
    for (auto _ : state) {
        const auto start = Clock::now();
        anchor();
        const auto between = Clock::now();
        ours();
        const auto end = Clock::now();
        anchorUs.push_back(std::chrono::duration<double, std::micro>(between - start).count());
        oursUs.push_back(std::chrono::duration<double, std::micro>(end - between).count());
        state.SetIterationTime(oursUs.back() / 1e6);
    }
    const double oursMedian = median(oursUs), anchorMedian = median(anchorUs);
    state.counters["ours_us"] = oursMedian;
    state.counters["anchor_us"] = anchorMedian;
    state.counters["ratio"] = anchorMedian > 0 ? oursMedian / anchorMedian : 0;
    if (itemsPerIteration > 0 && oursMedian > 0 && anchorMedian > 0) {
        state.counters["ours_per_s"] = static_cast<double>(itemsPerIteration) * 1e6 / oursMedian;
        state.counters["anchor_per_s"] = static_cast<double>(itemsPerIteration) * 1e6 / anchorMedian;
    }
}

}  // namespace bench
