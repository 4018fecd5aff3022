#pragma once
// The client library's three-component vector, in single precision (OrvaneVector3) and double precision
// (OrvaneVectorD3). Both share this template, instantiated for float and double in its source file; the few
// operations that exist in one precision only are constrained.
// Axes: +X right, +Y up, +Z forward. Angles are returned in degrees. Degenerate inputs give infinite or NaN
// components, never an error; only the index operator throws.

#include <any>
#include <concepts>
#include <cstdint>
#include <string>

namespace netclient {

template <class T>
class BasicOrvaneVector3 {
public:
    using V = BasicOrvaneVector3;

    // A single-precision constant in both forms, widened where the double form compares with it.
    static constexpr float kEpsilon = 0.00001f;

    static const BasicOrvaneVector3 Zero;
    static const BasicOrvaneVector3 One;
    static const BasicOrvaneVector3 Forward;
    static const BasicOrvaneVector3 Back;
    static const BasicOrvaneVector3 Up;
    static const BasicOrvaneVector3 Down;
    static const BasicOrvaneVector3 Left;
    static const BasicOrvaneVector3 Right;

    T X = 0;
    T Y = 0;
    T Z = 0;

    constexpr BasicOrvaneVector3() = default;
    constexpr BasicOrvaneVector3(T x, T y, T z) : X(x), Y(y), Z(z) {}
    // The implicit widening of a single-precision vector (a template, so that it never acts as the copy
    // constructor of the single-precision form).
    template <class U>
    requires(std::same_as<T, double>&& std::same_as<U, float>) constexpr BasicOrvaneVector3(
        const BasicOrvaneVector3<U>& v)
        : X(v.X), Y(v.Y), Z(v.Z) {}

    // 0 is X, 1 is Y, 2 is Z; any other index throws std::out_of_range "Invalid Vector3 index!".
    T& operator[](int index);
    T operator[](int index) const;

    T Length() const;
    // The length with the squares summed and rooted in double precision, rounded to float.
    static float Magnitude(const V& v) requires std::same_as<T, float>;
    T LengthSquared() const;
    T SqrMagnitude() const;
    T Summ() const;
    // True when all three components are exactly 0.
    bool IsZero() const;
    // Divides each component by Length(); the zero vector becomes NaN.
    void Normalize();

    static T Distance(const V& a, const V& b);
    static T Dot(const V& a, const V& b);
    T Dot(const V& b) const;
    static V Cross(const V& a, const V& b);
    V Cross(const V& b) const;
    static V Min(const V& a, const V& b);
    static V Max(const V& a, const V& b);
    static V Scale(const V& a, const V& b);
    // a + (b - a) * t, t not clamped.
    static V Lerp(const V& a, const V& b, float t);
    // One step of speed * delta along a -> b; may overshoot b, and a == b gives NaN.
    static V Move(const V& a, const V& b, float speed, float delta);
    // Steps towards target by at most maxDistanceDelta and lands exactly on it when the step reaches it;
    // a negative step moves away.
    static V MoveTowards(const V& current, const V& target, float maxDistanceDelta) requires std::same_as<T, float>;
    // The angle in degrees in [0, 180]; 0 when either vector is (nearly) zero.
    static T Angle(const V& from, const V& to);
    // Angle(from, to), negative when axis points against from x to.
    static T SignedAngle(const V& from, const V& to, const V& axis);
    // v projected on the line of onNormal; Zero when onNormal is zero.
    static V Project(const V& v, const V& onNormal);
    V Project(const V& onNormal) const;
    // v projected on the plane of planeNormal; Zero when v is parallel to the normal or either input is zero.
    static V ProjectOnPlane(const V& v, const V& planeNormal);
    V ProjectOnPlane(const V& planeNormal) const;
    // Turns a towards b by t times the angle between them in their common plane while the length moves
    // linearly from |a| to |b|. Parallel inputs or a zero input interpolate linearly; opposite inputs turn about an
    // axis perpendicular to a.
    static V Slerp(const V& a, const V& b, float t);

    // Every component differs from the target's by strictly less than TOLERANCE.
    bool ToleranceEquals(const V& target, float TOLERANCE) const requires std::same_as<T, float>;
    // Exact equality of the components (NaN differs from itself).
    bool Equals(const V& other) const;
    // False unless object holds this vector type; then exact equality with NaN equal to NaN.
    bool Equals(const std::any& object) const;
    std::int32_t GetHashCode() const;
    // "(x, y, z)" with one decimal digit each in the current locale.
    std::string ToString() const;
    // "(x, y, z)" with each component formatted by a printf conversion for one double, such as "%.3f".
    std::string ToString(const char* format) const;

    friend V operator+(const V& a, const V& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend V operator-(const V& a, const V& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend V operator-(const V& a) { return {-a.X, -a.Y, -a.Z}; }
    friend V operator*(const V& a, T d) { return {a.X * d, a.Y * d, a.Z * d}; }
    friend V operator*(T d, const V& a) { return {a.X * d, a.Y * d, a.Z * d}; }
    friend V operator/(const V& a, T d) { return {a.X / d, a.Y / d, a.Z / d}; }
    // Tolerant: the squared distance is below kEpsilon squared (computed in single precision). Not transitive, so
    // never a key equality for hashed containers.
    friend bool operator==(const V& a, const V& b) { return (a - b).SqrMagnitude() < static_cast<T>(kEqualLimit); }
    friend bool operator!=(const V& a, const V& b) { return !(a == b); }

private:
    static constexpr float kEqualLimit = kEpsilon * kEpsilon;
};

template <class T>
constexpr BasicOrvaneVector3<T> BasicOrvaneVector3<T>::Zero{0, 0, 0};
template <class T>
constexpr BasicOrvaneVector3<T> BasicOrvaneVector3<T>::One{1, 1, 1};
template <class T>
constexpr BasicOrvaneVector3<T> BasicOrvaneVector3<T>::Forward{0, 0, 1};
template <class T>
constexpr BasicOrvaneVector3<T> BasicOrvaneVector3<T>::Back{0, 0, -1};
template <class T>
constexpr BasicOrvaneVector3<T> BasicOrvaneVector3<T>::Up{0, 1, 0};
template <class T>
constexpr BasicOrvaneVector3<T> BasicOrvaneVector3<T>::Down{0, -1, 0};
template <class T>
constexpr BasicOrvaneVector3<T> BasicOrvaneVector3<T>::Left{-1, 0, 0};
template <class T>
constexpr BasicOrvaneVector3<T> BasicOrvaneVector3<T>::Right{1, 0, 0};

}  // namespace netclient
