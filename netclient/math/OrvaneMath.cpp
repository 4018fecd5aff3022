/*
 * Gives the math code one set of scalar functions with matching float and double forms. Most float
 * forms compute in double and round once at the end, while the double forms call the standard
 * library directly. No argument is checked, so values outside a function's domain come back as NaN
 * or infinity, and angles are in radians.
 */
#include "netclient/math/OrvaneMath.h"

#include <cmath>

namespace netclient {
namespace {

// min must not exceed max. NaN fails both comparisons and is returned unchanged, so clamping does
// not remove it.
template <class T>
T clamp(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Marks the single place where a double result loses precision.
float rounded(double value) { return static_cast<float>(value); }

}  // namespace

std::int32_t OrvaneMath::Clamp(std::int32_t value, std::int32_t min, std::int32_t max) {
    return clamp(value, min, max);
}
std::int64_t OrvaneMath::Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
    return clamp(value, min, max);
}
// Value and bounds need one common type: mixing float and int arguments makes the overload
// ambiguous, which is why the vector code casts its bounds to T.
float OrvaneMath::Clamp(float value, float min, float max) { return clamp(value, min, max); }
double OrvaneMath::Clamp(double value, double min, double max) { return clamp(value, min, max); }
float OrvaneMath::Clamp01(float value) { return clamp(value, 0.0f, 1.0f); }
double OrvaneMath::Clamp01(double value) { return clamp(value, 0.0, 1.0); }

// t is not clamped: from 2 to 6 with t = 1.5 gives 8. For finite inputs t = 0 returns a exactly,
// but t = 1 can miss b by a rounding error.
float OrvaneMath::Lerp(float a, float b, float t) { return (b - a) * t + a; }
double OrvaneMath::Lerp(double a, double b, double t) { return (b - a) * t + a; }

// Never returns 0: zero, negative zero and NaN all give 1.
float OrvaneMath::Sign(double value) { return value < 0 ? -1.0f : 1.0f; }

// Zero gives an infinity with the sign of that zero.
float OrvaneMath::Inverse(float x) { return 1.0f / x; }
double OrvaneMath::Inverse(double x) { return 1.0 / x; }

float OrvaneMath::Sqrt(float x) { return std::sqrt(x); }
double OrvaneMath::Sqrt(double x) { return std::sqrt(x); }
float OrvaneMath::Abs(float x) { return std::fabs(x); }
double OrvaneMath::Abs(double x) { return std::fabs(x); }
// Outside [-1, 1] the result is NaN, so callers clamp a computed cosine first.
float OrvaneMath::Acos(float x) { return rounded(std::acos(static_cast<double>(x))); }
double OrvaneMath::Acos(double x) { return std::acos(x); }
float OrvaneMath::Asin(float x) { return rounded(std::asin(static_cast<double>(x))); }
double OrvaneMath::Asin(double x) { return std::asin(x); }
float OrvaneMath::Atan(float x) { return rounded(std::atan(static_cast<double>(x))); }
double OrvaneMath::Atan(double x) { return std::atan(x); }
float OrvaneMath::Cos(float x) { return rounded(std::cos(static_cast<double>(x))); }
double OrvaneMath::Cos(double x) { return std::cos(x); }
float OrvaneMath::Cosh(float x) { return rounded(std::cosh(static_cast<double>(x))); }
double OrvaneMath::Cosh(double x) { return std::cosh(x); }
// The result can fit a double but not a float: Exp(89) is about 4.5e38, past the largest float,
// and becomes infinity when narrowed.
float OrvaneMath::Exp(float x) { return rounded(std::exp(static_cast<double>(x))); }
double OrvaneMath::Exp(double x) { return std::exp(x); }
// Zero gives negative infinity and a negative argument NaN; Log10 behaves the same.
float OrvaneMath::Log(float x) { return rounded(std::log(static_cast<double>(x))); }
double OrvaneMath::Log(double x) { return std::log(x); }
float OrvaneMath::Log10(float x) { return rounded(std::log10(static_cast<double>(x))); }
double OrvaneMath::Log10(double x) { return std::log10(x); }
float OrvaneMath::Sin(float x) { return rounded(std::sin(static_cast<double>(x))); }
double OrvaneMath::Sin(double x) { return std::sin(x); }
float OrvaneMath::Sinh(float x) { return rounded(std::sinh(static_cast<double>(x))); }
double OrvaneMath::Sinh(double x) { return std::sinh(x); }
float OrvaneMath::Tan(float x) { return rounded(std::tan(static_cast<double>(x))); }
double OrvaneMath::Tan(double x) { return std::tan(x); }
float OrvaneMath::Tanh(float x) { return rounded(std::tanh(static_cast<double>(x))); }
double OrvaneMath::Tanh(double x) { return std::tanh(x); }

}  // namespace netclient
