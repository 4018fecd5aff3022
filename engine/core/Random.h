#pragma once
// The shared pseudo-random generator. Same seed, same sequence, on every machine: the mapping from the
// generator's bits to values is our own, not the standard library's distributions.

#include <cstdint>

namespace engine {

class Random {
public:
    static void initState(std::uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [a, b], both ends included.
    static float range(float a, float b);
    // Uniform integer in [a, b); gives a when b <= a.
    static int range(int a, int b);
};

}  // namespace engine
