#pragma once
// Scalar helpers shared by the math value types and game code. Angles are in degrees unless a name says
// otherwise. Everything here is plain float arithmetic, so results are the same on every machine.

#include <cmath>
#include <limits>

namespace engine {

struct Vector3;

namespace math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The same constants in double, for math that is rounded to float only at the end.
inline constexpr double kPiDouble = 3.14159265358979323846;
inline constexpr double kDeg2RadDouble = kPiDouble / 180.0;
inline constexpr double kRad2DegDouble = 180.0 / kPiDouble;
// Lengths below this count as zero (normalising, projecting).
inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// value limited to [min, max]; min when the range is empty.
constexpr float clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr int clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

// a + (b - a) * t with t unclamped.
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// a + (b - a) * t with t limited to [0, 1].
constexpr float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

// Where value lies between a and b, limited to [0, 1]; 0 when a equals b.
constexpr float inverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return clamp01((value - a) / (b - a));
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// current moved towards target by at most maxDelta, never past it; a negative maxDelta moves away.
constexpr float moveTowards(float current, float target, float maxDelta) {
    float diff = target - current;
    if ((diff < 0.0f ? -diff : diff) <= maxDelta) return target;
    return current + sign(diff) * maxDelta;
}

// t wrapped into [0, length): repeat(7, 5) is 2, repeat(-1, 5) is 4.
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

// t bounced back and forth between 0 and length.
inline float pingPong(float t, float length) {
    float wrapped = repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

// Shortest signed difference target - current in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// moveTowards for angles in degrees, taking the short way round; the result may lie outside [0, 360).
inline float moveTowardsAngle(float current, float target, float maxDelta) {
    float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return moveTowards(current, current + delta, maxDelta);
}

// lerp for angles in degrees, taking the short way round; t limited to [0, 1].
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

// Hermite ease between from and to; t limited to [0, 1].
constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring from current towards target, reaching it in about smoothTime seconds, with the
// speed limited to maxSpeed. velocity is the caller's state between calls. smoothTime is raised to 0.0001.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// True when a and b differ by less than a millionth of the larger magnitude (a few float steps); equal
// values, zeros included, are always approximately equal.
bool approximately(float a, float b);

// Nearest integer, rounded half to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2; the sign of a zero
// result follows value. NaN and infinities pass through.
double roundHalfToEven(double value);

// roundHalfToEven, floor and ceil as int. Out-of-range values saturate to the int limits, NaN gives 0.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

// Smallest power of two not below value: 1 for value <= 1, 0 when the answer does not fit an int.
int nextPowerOfTwo(int value);

// True when no component is NaN or infinite.
bool isFinite(const Vector3& value);

}  // namespace math
}  // namespace engine
