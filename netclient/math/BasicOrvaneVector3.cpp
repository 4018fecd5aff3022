/*
 * Implements a three-component vector for float and double: products, lengths, interpolation,
 * angles, projections, comparison and text. Most member forms forward to the static ones, and the
 * geometric functions build on Dot, Cross and Length. Several of them divide by a length, so how
 * each treats a zero vector matters to callers. The template bodies live here and are instantiated
 * at the end.
 */
#include "netclient/math/BasicOrvaneVector3.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "netclient/common/NumberText.h"
#include "netclient/math/OrvaneMath.h"
#include "netclient/math/ValueHash.h"

namespace netclient {
namespace {

constexpr const char* kIndexError = "Invalid Vector3 index!";

// The overloads let GetHashCode use one name for both component types.
std::int32_t componentHash(float value) { return floatHash(value); }
std::int32_t componentHash(double value) { return doubleHash(value); }

// Treats two NaNs as equal, so an object holding NaN equals its own copy; the typed Equals does
// not.
template <class T>
bool sameObjectValue(T a, T b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A unit vector perpendicular to the unit vector u.
template <class T>
BasicOrvaneVector3<T> perpendicular(const BasicOrvaneVector3<T>& u) {
    using V = BasicOrvaneVector3<T>;
    // The cross product shrinks towards zero when u is nearly parallel to Right, and normalizing
    // it would then be meaningless, so Up takes over.
    V axis = V::Cross(u, V::Right);
    if (axis.SqrMagnitude() < static_cast<T>(V::kEpsilon)) axis = V::Cross(u, V::Up);
    axis.Normalize();
    return axis;
}

}  // namespace

template <class T>
T& BasicOrvaneVector3<T>::operator[](int index) {
    switch (index) {
    case 0: return X;
    case 1: return Y;
    case 2: return Z;
    default: throw std::out_of_range(kIndexError);
    }
}

// The cast lets both operators share one switch and its range check; the value is returned as a
// copy, so the const object is not modified.
template <class T>
T BasicOrvaneVector3<T>::operator[](int index) const {
    return const_cast<BasicOrvaneVector3&>(*this)[index];
}

template <class T>
T BasicOrvaneVector3<T>::Length() const {
    return std::sqrt(LengthSquared());
}

// Squares in double: a component of 1e20 squares to 1e40, beyond the float range, yet the root
// fits a float again.
template <class T>
float BasicOrvaneVector3<T>::Magnitude(const V& v) requires std::same_as<T, float> {
    double x = v.X, y = v.Y, z = v.Z;
    return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

template <class T>
T BasicOrvaneVector3<T>::LengthSquared() const {
    return X * X + Y * Y + Z * Z;
}

template <class T>
T BasicOrvaneVector3<T>::SqrMagnitude() const {
    return LengthSquared();
}

template <class T>
T BasicOrvaneVector3<T>::Summ() const {
    return X + Y + Z;
}

template <class T>
bool BasicOrvaneVector3<T>::IsZero() const {
    return X == 0 && Y == 0 && Z == 0;
}

// The vector must not be zero: 0 / 0 turns each component into NaN.
template <class T>
void BasicOrvaneVector3<T>::Normalize() {
    T length = Length();
    X /= length;
    Y /= length;
    Z /= length;
}

template <class T>
T BasicOrvaneVector3<T>::Distance(const V& a, const V& b) {
    return (a - b).Length();
}

template <class T>
T BasicOrvaneVector3<T>::Dot(const V& a, const V& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

template <class T>
T BasicOrvaneVector3<T>::Dot(const V& b) const {
    return Dot(*this, b);
}

// The order of the operands matters, since swapping them flips the result's sign; SignedAngle
// takes its sign from this.
template <class T>
auto BasicOrvaneVector3<T>::Cross(const V& a, const V& b) -> V {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

template <class T>
auto BasicOrvaneVector3<T>::Cross(const V& b) const -> V {
    return Cross(*this, b);
}

// A comparison with NaN is false and picks b's component, so a NaN in a is dropped while one in b
// is kept. Max behaves the same way.
template <class T>
auto BasicOrvaneVector3<T>::Min(const V& a, const V& b) -> V {
    return {a.X < b.X ? a.X : b.X, a.Y < b.Y ? a.Y : b.Y, a.Z < b.Z ? a.Z : b.Z};
}

template <class T>
auto BasicOrvaneVector3<T>::Max(const V& a, const V& b) -> V {
    return {a.X > b.X ? a.X : b.X, a.Y > b.Y ? a.Y : b.Y, a.Z > b.Z ? a.Z : b.Z};
}

template <class T>
auto BasicOrvaneVector3<T>::Scale(const V& a, const V& b) -> V {
    return {a.X * b.X, a.Y * b.Y, a.Z * b.Z};
}

// t is not clamped: from 0 to 10, a t of 1.5 gives 15.
template <class T>
auto BasicOrvaneVector3<T>::Lerp(const V& a, const V& b, float t) -> V {
    return a + (b - a) * static_cast<T>(t);
}

// Travels speed * delta along the line to b without stopping there: at distance 1, speed 4 and
// delta 0.5 end one unit past b. Equal points have no direction and give NaN.
template <class T>
auto BasicOrvaneVector3<T>::Move(const V& a, const V& b, float speed, float delta) -> V {
    V difference = b - a;
    return a + difference / difference.Length() * static_cast<T>(speed) * static_cast<T>(delta);
}

template <class T>
auto BasicOrvaneVector3<T>::MoveTowards(const V& current, const V& target, float maxDistanceDelta)
    -> V requires std::same_as<T, float> {
    V difference = target - current;
    double x = difference.X, y = difference.Y, z = difference.Z;
    auto squared = static_cast<float>(x * x + y * y + z * z);
    // Squaring loses the sign, so the step is tested for it first. At distance 3, a step of 5
    // returns the target exactly (25 >= 9), while -5 moves five units away from it.
    if (squared == 0 || (maxDistanceDelta >= 0 && maxDistanceDelta * maxDistanceDelta >= squared)) return target;
    auto distance = static_cast<float>(std::sqrt(static_cast<double>(squared)));
    return current + difference / distance * maxDistanceDelta;
}

template <class T>
T BasicOrvaneVector3<T>::Angle(const V& from, const V& to) {
    T root = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (root < static_cast<T>(kEpsilon)) return 0;
    // Rounding can push the quotient slightly past 1 or -1, where the arc cosine is undefined.
    T cosine = OrvaneMath::Clamp(Dot(from, to) / root, static_cast<T>(-1), static_cast<T>(1));
    return OrvaneMath::Acos(cosine) * static_cast<T>(OrvaneMath::Rad2Deg);
}

// The axis decides the sign: from (1, 0, 0) to (0, 1, 0) the cross product is (0, 0, 1), so axis
// (0, 0, 1) gives 90 and (0, 0, -1) gives -90. A dot product of zero keeps the angle positive.
template <class T>
T BasicOrvaneVector3<T>::SignedAngle(const V& from, const V& to, const V& axis) {
    T angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

// Dividing by the squared length lets onNormal have any nonzero length: (3, 4, 0) onto (2, 0, 0)
// gives 2 * 6 / 4 = 3, so (3, 0, 0).
template <class T>
auto BasicOrvaneVector3<T>::Project(const V& v, const V& onNormal) -> V {
    T squared = Dot(onNormal, onNormal);
    if (squared < std::numeric_limits<T>::denorm_min()) return Zero;
    return onNormal * Dot(v, onNormal) / squared;
}

template <class T>
auto BasicOrvaneVector3<T>::Project(const V& onNormal) const -> V {
    return Project(*this, onNormal);
}

// For v (1, 2, 0) and normal (0, 1, 0) the inner product is (0, 0, 1), the outer one (1, 0, 0),
// and the result (1, 0, 0). When v is parallel to the normal, the products vanish and Project
// returns Zero.
template <class T>
auto BasicOrvaneVector3<T>::ProjectOnPlane(const V& v, const V& planeNormal) -> V {
    // planeNormal x (v x planeNormal) lies in the plane, in the direction of v's in-plane part.
    return Project(v, Cross(planeNormal, Cross(v, planeNormal)));
}

template <class T>
auto BasicOrvaneVector3<T>::ProjectOnPlane(const V& planeNormal) const -> V {
    return ProjectOnPlane(*this, planeNormal);
}

// Turns the direction and blends the length separately: halfway from (1, 0, 0) to (0, 3, 0) the
// angle is 45 degrees and the length 2, about (1.41, 1.41, 0).
template <class T>
auto BasicOrvaneVector3<T>::Slerp(const V& a, const V& b, float t) -> V {
    T lengthA = a.Length();
    T lengthB = b.Length();
    // A zero vector has no direction to turn from or to, and dividing by its length would give
    // NaN.
    if (lengthA == 0 || lengthB == 0) return Lerp(a, b, t);
    V unitA = a / lengthA;
    V unitB = b / lengthB;
    T cosine = OrvaneMath::Clamp(Dot(unitA, unitB), static_cast<T>(-1), static_cast<T>(1));
    // The unit direction in the common plane, perpendicular to a and on b's side.
    V towards = unitB - unitA * cosine;
    T towardsLength = towards.Length();
    // Here a and b are almost on one line. With the same direction a straight blend is enough;
    // with opposite ones the turning plane is undefined, so an arbitrary perpendicular fixes it.
    if (towardsLength < static_cast<T>(kEpsilon)) {
        if (cosine > 0) return Lerp(a, b, t);
        towards = perpendicular(unitA);
    } else {
        towards = towards / towardsLength;
    }
    T angle = OrvaneMath::Acos(cosine) * static_cast<T>(t);
    T length = OrvaneMath::Lerp(lengthA, lengthB, static_cast<T>(t));
    return (unitA * OrvaneMath::Cos(angle) + towards * OrvaneMath::Sin(angle)) * length;
}

// Compares per component and strictly, so a tolerance of 0 fails even for identical vectors.
template <class T>
bool BasicOrvaneVector3<T>::ToleranceEquals(const V& target, float TOLERANCE) const requires std::same_as<T, float> {
    return std::fabs(X - target.X) < TOLERANCE && std::fabs(Y - target.Y) < TOLERANCE &&
           std::fabs(Z - target.Z) < TOLERANCE;
}

template <class T>
bool BasicOrvaneVector3<T>::Equals(const V& other) const {
    return X == other.X && Y == other.Y && Z == other.Z;
}

template <class T>
bool BasicOrvaneVector3<T>::Equals(const std::any& object) const {
    // The pointer form of any_cast yields null for another stored type instead of throwing, so a
    // double vector does not equal a float one.
    const V* other = std::any_cast<V>(&object);
    return other != nullptr && sameObjectValue(X, other->X) && sameObjectValue(Y, other->Y) &&
           sameObjectValue(Z, other->Z);
}

template <class T>
std::int32_t BasicOrvaneVector3<T>::GetHashCode() const {
    // Shifts as on 32-bit two's complement: the left one wraps, the right one keeps the sign.
    auto y = static_cast<std::int32_t>(static_cast<std::uint32_t>(componentHash(Y)) << 2);
    // The shifts make the position of a component count: component hashes 1, 2 and 8 give 1 ^ 8 ^
    // 2 = 11.
    return componentHash(X) ^ y ^ (componentHash(Z) >> 2);
}

template <class T>
std::string BasicOrvaneVector3<T>::ToString() const {
    return ToString("%.1f");
}

template <class T>
std::string BasicOrvaneVector3<T>::ToString(const char* format) const {
    return '(' + formatNumber(format, X) + ", " + formatNumber(format, Y) + ", " + formatNumber(format, Z) + ")";
}

// Other source files link against these two instantiations; a further component type needs its own
// line here and a componentHash overload.
template class BasicOrvaneVector3<float>;
template class BasicOrvaneVector3<double>;

}  // namespace netclient
