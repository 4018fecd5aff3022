/*
 * Draws floats and integers from one shared generator, which starts from a fixed seed until
 * initState reseeds it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 g(5489u);
    return g;
}

}  // namespace

void Random::initState(std::uint32_t seed) { generator().seed(seed); }

float Random::value() {
    constexpr std::uint32_t kMax = (1u << 24) - 1;
    // 24 bits fit a float exactly; the top value divides to exactly 1.
    return static_cast<float>(generator()() >> 8) / static_cast<float>(kMax);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

int Random::range(int a, int b) {
    if (b <= a) return a;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Scales 32 random bits to [0, span): bits 2^31 with span 10 give 5.
    std::uint64_t pick = (static_cast<std::uint64_t>(generator()()) * span) >> 32;
    return static_cast<int>(a + static_cast<std::int64_t>(pick));
}

}  // namespace engine
