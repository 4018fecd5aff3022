#include "engine/math/MathUtil.h"

#include <algorithm>
#include <climits>

#include "engine/math/Vector3.h"

namespace engine::math {

namespace {

// Casting a double outside the int range is undefined, so saturate instead.
int saturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The spring's exponential decay approximated by a rational polynomial (Game Programming Gems 4, 1.10).
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float goal = target;
    float maxChange = maxSpeed * smoothTime;
    float change = clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.0f) == (result > goal)) {
        result = goal;
        velocity = 0.0f;
    }
    return result;
}

bool approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) <= std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::min());
}

double roundHalfToEven(double value) {
    double below = std::floor(value);
    double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    // A NaN fraction (from NaN or an infinity) leaves floor's answer, which is the value itself.
    if (std::isnan(fraction)) rounded = value;
    return std::copysign(rounded, value);
}

int roundToInt(float value) { return saturatingToInt(roundHalfToEven(value)); }

int floorToInt(float value) { return saturatingToInt(std::floor(static_cast<double>(value))); }

int ceilToInt(float value) { return saturatingToInt(std::ceil(static_cast<double>(value))); }

int nextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    if (value > (1 << 30)) return 0;
    unsigned int power = 1;
    while (power < static_cast<unsigned int>(value)) power <<= 1;
    return static_cast<int>(power);
}

bool isFinite(const Vector3& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

}  // namespace engine::math
