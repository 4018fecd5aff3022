#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this cos(x) the X angle is treated as exactly 90 or 270 degrees when reading Euler angles.
constexpr double kGimbalCosine = 1e-6;

// Rotation arithmetic runs in double and is rounded once at the end, so composed results stay within one
// float step of the exact answer.
struct DQuat {
    double x, y, z, w;
};

DQuat toDouble(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

Quaternion toFloat(DQuat q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

DQuat multiply(DQuat a, DQuat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

double length(DQuat q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

// q scaled to length 1 and rounded; the identity for a zero q.
Quaternion toUnitFloat(DQuat q) {
    double n = length(q);
    if (n == 0.0) return Quaternion::identity();
    return toFloat({q.x / n, q.y / n, q.z / n, q.w / n});
}

// Turn about a unit axis by radians.
DQuat axisTurn(double ax, double ay, double az, double radians) {
    double s = std::sin(radians * 0.5);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5)};
}

// An angle in radians as degrees wrapped into [0, 360); anything within 1e-4 degrees of a full turn reads 0
// so that -0.00001 is not 360.
float wrappedDegrees(double radians) {
    double wrapped = std::fmod(radians * math::kRad2DegDouble, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    if (wrapped > 360.0 - 1e-4) wrapped = 0.0;
    return static_cast<float>(wrapped) + 0.0f;  // + 0 turns -0 into 0
}

// The quaternion of a rotation matrix given by its rows (Shepperd's method: divide by the largest of the
// four candidates so that no branch loses precision). Returned with w >= 0.
Quaternion fromRotationRows(const double m[3][3]) {
    double trace = m[0][0] + m[1][1] + m[2][2];
    DQuat q{};
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25 * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2.0;
        q = {0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2.0;
        q = {(m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2.0;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s, (m[1][0] - m[0][1]) / s};
    }
    if (q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
    return toUnitFloat(q);
}

}  // namespace

Quaternion Quaternion::euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }

Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees) {
    DQuat qx = axisTurn(1.0, 0.0, 0.0, xDegrees * math::kDeg2RadDouble);
    DQuat qy = axisTurn(0.0, 1.0, 0.0, yDegrees * math::kDeg2RadDouble);
    DQuat qz = axisTurn(0.0, 0.0, 1.0, zDegrees * math::kDeg2RadDouble);
    return toFloat(multiply(multiply(qy, qx), qz));
}

Vector3 Quaternion::eulerAngles() const {
    DQuat q = toDouble(*this);
    double n = length(q);
    if (n == 0.0) return Vector3::zero();
    q = {q.x / n, q.y / n, q.z / n, q.w / n};

    // Entries of the rotation matrix R = Ry * Rx * Rz (row, column):
    //   R12 = -sin x, R10 = cos x sin z, R11 = cos x cos z, R02 = sin y cos x, R22 = cos y cos x.
    double r12 = 2.0 * (q.y * q.z - q.x * q.w);
    double r10 = 2.0 * (q.x * q.y + q.z * q.w);
    double r11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    double r02 = 2.0 * (q.x * q.z + q.y * q.w);
    double r22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    double cosX = std::sqrt(r10 * r10 + r11 * r11);
    double ex = std::atan2(-r12, cosX);
    double ey = 0.0;
    double ez = 0.0;
    if (cosX > kGimbalCosine) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Straight up or down only Y - Z (or Y + Z) is defined: put it all in Y.
        // With cos x = 0: R00 = cos(y -+ z) and R20 = -sin(y -+ z).
        double r00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
        double r20 = 2.0 * (q.x * q.z - q.y * q.w);
        ey = std::atan2(-r20, r00);
    }
    return {wrappedDegrees(ex), wrappedDegrees(ey), wrappedDegrees(ez)};
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    double ax = axis.x;
    double ay = axis.y;
    double az = axis.z;
    double n = std::sqrt(ax * ax + ay * ay + az * az);
    if (n == 0.0) return identity();
    return toFloat(axisTurn(ax / n, ay / n, az / n, degrees * math::kDeg2RadDouble));
}

void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
    double sinHalf = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z);
    if (sinHalf < 1e-12) {
        degrees = w < 0.0f ? 360.0f : 0.0f;
        axis = Vector3::right();
        return;
    }
    degrees = static_cast<float>(2.0 * std::atan2(sinHalf, static_cast<double>(w)) * math::kRad2DegDouble);
    axis = {static_cast<float>(x / sinHalf), static_cast<float>(y / sinHalf), static_cast<float>(z / sinHalf)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::cross(up.normalized(), f);
    if (r.magnitude() < math::kEpsilon) return fromToRotation(Vector3::forward(), f);
    r = r.normalized();
    Vector3 u = Vector3::cross(f, r);
    // Columns of the rotation are the turned axes: right, up, forward.
    const double rows[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
    return fromRotationRows(rows);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    double fromLength = from.magnitude();
    double toLength = to.magnitude();
    if (fromLength == 0.0 || toLength == 0.0) return identity();
    double fx = from.x / fromLength, fy = from.y / fromLength, fz = from.z / fromLength;
    double tx = to.x / toLength, ty = to.y / toLength, tz = to.z / toLength;
    double cx = fy * tz - fz * ty;
    double cy = fz * tx - fx * tz;
    double cz = fx * ty - fy * tx;
    double sinAngle = std::sqrt(cx * cx + cy * cy + cz * cz);
    double cosAngle = fx * tx + fy * ty + fz * tz;
    if (sinAngle < 1e-7) {
        if (cosAngle > 0.0) return identity();
        Vector3 axis = Vector3::perpendicular(from);
        return toFloat(axisTurn(axis.x, axis.y, axis.z, math::kPiDouble));
    }
    return toFloat(axisTurn(cx / sinAngle, cy / sinAngle, cz / sinAngle, std::atan2(sinAngle, cosAngle)));
}

Quaternion Quaternion::normalize(Quaternion q) {
    DQuat d = toDouble(q);
    if (length(d) < math::kEpsilon) return identity();
    return toUnitFloat(d);
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    DQuat r = multiply(toDouble(inverse(a)), toDouble(b));
    double sinHalf = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return static_cast<float>(2.0 * std::atan2(sinHalf, std::fabs(r.w)) * math::kRad2DegDouble);
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, math::clamp01(t)); }

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    DQuat p = toDouble(a);
    DQuat q = toDouble(b);
    double cosAngle = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    if (cosAngle < 0.0) {
        q = {-q.x, -q.y, -q.z, -q.w};
        cosAngle = -cosAngle;
    }
    double wp = 1.0 - t;
    double wq = t;
    // Close rotations blend straight: the sine ratio below would divide by almost zero.
    if (cosAngle < 0.9999) {
        double theta = std::acos(std::min(cosAngle, 1.0));
        double sinTheta = std::sin(theta);
        wp = std::sin((1.0 - t) * theta) / sinTheta;
        wq = std::sin(t * theta) / sinTheta;
    }
    DQuat r{p.x * wp + q.x * wq, p.y * wp + q.y * wq, p.z * wp + q.z * wq, p.w * wp + q.w * wq};
    return toUnitFloat(r);
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    double s = math::clamp01(t);
    DQuat p = toDouble(a);
    DQuat q = toDouble(b);
    if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
    DQuat r{p.x + (q.x - p.x) * s, p.y + (q.y - p.y) * s, p.z + (q.z - p.z) * s, p.w + (q.w - p.w) * s};
    return toUnitFloat(r);
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float degrees = angle(from, to);
    if (degrees == 0.0f) return to;
    return slerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / degrees));
}

bool Quaternion::approximately(Quaternion a, Quaternion b, float tolerance) {
    auto within = [&](float sign) {
        return std::fabs(a.x - sign * b.x) <= tolerance && std::fabs(a.y - sign * b.y) <= tolerance &&
               std::fabs(a.z - sign * b.z) <= tolerance && std::fabs(a.w - sign * b.w) <= tolerance;
    };
    return within(1.0f) || within(-1.0f);
}

}  // namespace engine
