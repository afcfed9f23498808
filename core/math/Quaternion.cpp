/*
 * Builds, combines, blends and takes apart rotations, handing matrix conversion and slerp to glm.
 * Euler and FromToRotation come down to AngleAxis, LookRotation falls back on FromToRotation, and
 * RotateTowards measures with Angle before it slerps. OrIdentity and Normalized turn the all-zero
 * value into the identity before it can wipe out a product or a blend.
 */
#include "core/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace pelluna {
namespace {

Quaternion OrIdentity(Quaternion q) { return Quaternion::Dot(q, q) == 0 ? Quaternion() : q; }
// The glm constructor takes w first, while Quaternion keeps it last.
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Rounding noise just below zero must read as 0, not as 359.99997.
float ReadableAngle(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  return std::abs(degrees) < 1e-4f ? 0 : Math::NormalizeAngle(degrees);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // The right-hand factor is applied first. EulerAngles takes rotations apart in this same order,
  // so the two must change together.
  return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  // The axis needs unit length before it is scaled by the sine, or the result would not be a unit
  // quaternion. A turn of 90 about y gives (0, 0.707, 0, 0.707).
  axis = axis.Normalized();
  if (degrees == 0 || axis == Vector3::Zero()) return {};
  const double half = glm::radians(static_cast<double>(degrees)) / 2;
  axis *= static_cast<float>(std::sin(half));
  return {axis.x, axis.y, axis.z, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
  // The cross product vanishes when `up` is zero or parallel to `forward`; the direction alone
  // then decides the rotation.
  if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), forward);
  // The columns are where x, y and z end up. Taking y from forward and right keeps it
  // perpendicular to both when `up` is slanted.
  const glm::mat3 axes(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward));
  return FromGlm(glm::quat_cast(axes)).Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 axis = Vector3::Cross(from.Normalized(), to.Normalized()).Normalized();
  // Parallel vectors have no cross product. For opposite ones any perpendicular axis gives the
  // half turn, and for equal directions the axis does not matter.
  return AngleAxis(Vector3::Angle(from, to), axis == Vector3::Zero() ? Vector3::Perpendicular(from) : axis);
}

Vector3 Quaternion::EulerAngles() const {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
  // glm indexes by column, then row, so m[2] is the turned z axis and this is its length within
  // the xz plane. It is not negative, so pitch stays within 90 degrees of level: Euler(100, 0, 0)
  // reads back as (80, 180, 180), the same rotation.
  const double cosPitch = std::hypot(m[2][0], m[2][2]);
  const float pitch = ReadableAngle(std::atan2(-m[2][1], cosPitch));
  // Looking straight up or down, yaw and roll share an axis: all of the turn is given as yaw.
  if (cosPitch < 1e-5) return {pitch, ReadableAngle(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, ReadableAngle(std::atan2(m[2][0], m[2][2])), ReadableAngle(std::atan2(m[0][1], m[1][1]))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion unit = Normalized();
  const Vector3 imaginary{unit.x, unit.y, unit.z};
  const float sine = imaginary.Magnitude();
  // The sine is not negative, so the angle runs from 0 to 360, and a negative w gives more than
  // 180.
  degrees = 2 * std::atan2(sine, unit.w) * Math::kRadToDeg;
  axis = sine > 0 ? imaginary / sine : Vector3::Right();
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  return length > 0 ? Quaternion(x / length, y / length, z / length, w / length) : Quaternion();
}

// Negating the axis undoes a unit quaternion; other lengths are kept, not inverted.
Quaternion Quaternion::Inverse() const { return OrIdentity({-x, -y, -z, w}); }

Quaternion Quaternion::operator*(Quaternion other) const {
  const Quaternion a = OrIdentity(*this);
  const Quaternion b = OrIdentity(other);
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

bool Quaternion::operator==(const Quaternion& other) const {
  // q and -q are the same rotation, hence the absolute value. Being a tolerance, this is not
  // transitive: a chain of equal neighbours can have unequal ends.
  return std::abs(Dot(Normalized(), other.Normalized())) > 1 - 1e-6f;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const Quaternion turn = a.Inverse() * b;
  const float sine = Vector3(turn.x, turn.y, turn.z).Magnitude();
  // Noise is cut to an exact 0, which RotateTowards tests for. The absolute w picks the shorter
  // turn, at most 180.
  return sine < 1e-6f ? 0 : 2 * std::atan2(sine, std::abs(turn.w)) * Math::kRadToDeg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
  t = Math::Clamp01(t);
  const glm::quat start = ToGlm(OrIdentity(from));
  const glm::quat end = ToGlm(OrIdentity(to));
  // Flipping the end when the dot product is negative takes the shorter way. Sign gives 1 for 0,
  // so the end is not lost at a right angle.
  return FromGlm(start * (1 - t) + end * (t * Math::Sign(glm::dot(start, end)))).Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::slerp(ToGlm(from.Normalized()), ToGlm(to.Normalized()), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  // The test for 0 prevents a division by zero when `maxDegrees` is negative.
  return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace pelluna
