#pragma once
// Scalar helpers of the client library's math. Single-precision forms of the transcendental functions compute in
// double precision and round the result, so results match the peers bit for bit.

#include <cstdint>
#include <numbers>

namespace netclient {

class OrvaneMath {
public:
    OrvaneMath() = delete;

    // Both computed in single precision from the single-precision 2 pi, as the peers do.
    static constexpr float Deg2Rad = static_cast<float>(2.0 * std::numbers::pi) / 360.0f;
    static constexpr float Rad2Deg = 360.0f / static_cast<float>(2.0 * std::numbers::pi);

    // min when value < min, else max when value > max, else value (so NaN stays NaN).
    static std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max);
    static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max);
    static float Clamp(float value, float min, float max);
    static double Clamp(double value, double min, double max);
    // The value clamped to [0, 1] by the rule of Clamp.
    static float Clamp01(float value);
    static double Clamp01(double value);
    // (b - a) * t + a; t is not clamped.
    static float Lerp(float a, float b, float t);
    static double Lerp(double a, double b, double t);
    // -1 for a negative value, else 1 (zero and NaN give 1).
    static float Sign(double value);
    // 1 / x; zero gives an infinity.
    static float Inverse(float x);
    static double Inverse(double x);

    static float Sqrt(float x);
    static double Sqrt(double x);
    static float Abs(float x);
    static double Abs(double x);
    static float Acos(float x);
    static double Acos(double x);
    static float Asin(float x);
    static double Asin(double x);
    static float Atan(float x);
    static double Atan(double x);
    static float Cos(float x);
    static double Cos(double x);
    static float Cosh(float x);
    static double Cosh(double x);
    static float Exp(float x);
    static double Exp(double x);
    static float Log(float x);
    static double Log(double x);
    static float Log10(float x);
    static double Log10(double x);
    static float Sin(float x);
    static double Sin(double x);
    static float Sinh(float x);
    static double Sinh(double x);
    static float Tan(float x);
    static double Tan(double x);
    static float Tanh(float x);
    static double Tanh(double x);
};

}  // namespace netclient
