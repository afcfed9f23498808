/*
 * Builds transforms and projections, applies them to vectors and takes them apart again.
 * InverseTrs is derived from Trs, Orthographic from InverseTrs and Perspective from Frustum, so a
 * change to a builder reaches those that rest on it. Determinant and Inverse are worked out by glm
 * in double precision.
 */
#include "core/math/Matrix4.h"

#include <bit>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace pelluna {
namespace {

// make_mat4 reads 16 floats in a row, column by column, so the order and packing of `columns` must
// match glm's.
glm::dmat4 ToGlm(const Matrix4& matrix) { return glm::dmat4(glm::make_mat4(matrix.Data())); }
// Divisors this close to 0 give 0, which keeps infinities out when a scale or an extent is zero.
float Reciprocal(float value) { return std::abs(value) < 1e-20f ? 0 : 1 / value; }

}  // namespace

Matrix4 Matrix4::Trs(Vector3 translation, Quaternion rotation, Vector3 scale) {
  // The expansion holds for a unit quaternion and does not normalize. The all-zero one leaves 1 on
  // the diagonal and so acts as the identity.
  const auto [x, y, z, w] = rotation;
  return {{{(1 - 2 * (y * y + z * z)) * scale.x, 2 * (x * y + w * z) * scale.x, 2 * (x * z - w * y) * scale.x, 0},
           {2 * (x * y - w * z) * scale.y, (1 - 2 * (x * x + z * z)) * scale.y, 2 * (y * z + w * x) * scale.y, 0},
           {2 * (x * z + w * y) * scale.z, 2 * (y * z - w * x) * scale.z, (1 - 2 * (x * x + y * y)) * scale.z, 0},
           {translation, 1}}};
}

Matrix4 Matrix4::InverseTrs(Vector3 translation, Quaternion rotation, Vector3 scale) {
  // Transposing undoes the rotation and turns the scaled columns into scaled rows, so the scale is
  // undone after the rotation. The translation stays zero here, since transposing would move it
  // into the bottom row.
  Matrix4 inverse = Trs({}, rotation, {Reciprocal(scale.x), Reciprocal(scale.y), Reciprocal(scale.z)}).Transposed();
  // The offset has to pass through the finished inverse: with translation 4 and scale 2 along x,
  // it is -(4 * 0.5) = -2, and the point 4 maps to 2 - 2 = 0.
  inverse.columns[3] = {-inverse.MultiplyVector(translation), 1};
  return inverse;
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
  // Half the height of the view at the near plane: 90 degrees and a near of 1 give 1.
  const float top = near * std::tan(verticalDegrees * Math::kDegToRad / 2);
  return Frustum(-top * aspect, top * aspect, -top, top, near, far);
}

Matrix4 Matrix4::Frustum(float left, float right, float bottom, float top, float near, float far) {
  const Vector3 per{Reciprocal(right - left), Reciprocal(top - bottom), Reciprocal(far - near)};
  // The 1 in the third column copies z into w for the later divide. With near 1 and far 3, depth
  // is (2z - 3) / z, which is -1 at z = 1 and 1 at z = 3.
  return {{{2 * near * per.x, 0, 0, 0},
           {0, 2 * near * per.y, 0, 0},
           {-(right + left) * per.x, -(top + bottom) * per.y, (far + near) * per.z, 1},
           {0, 0, -2 * far * near * per.z, 0}}};
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
  const Vector3 low{left, bottom, near};
  const Vector3 high{right, top, far};
  // The box is treated as a transform with its centre as translation and half its size as scale;
  // undoing that maps it to -1..1 on each axis.
  return InverseTrs((low + high) / 2, {}, (high - low) / 2);
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
  return {{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
}

Vector4 Matrix4::operator*(Vector4 v) const {
  const auto& [a, b, c, d] = columns;
  return {a.x * v.x + b.x * v.y + c.x * v.z + d.x * v.w, a.y * v.x + b.y * v.y + c.y * v.z + d.y * v.w,
          a.z * v.x + b.z * v.y + c.z * v.z + d.z * v.w, a.w * v.x + b.w * v.y + c.w * v.z + d.w * v.w};
}

Vector3 Matrix4::MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Position(); }

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  const auto& [a, b, c, d] = columns;
  return {a.x * v.x + b.x * v.y + c.x * v.z, a.y * v.x + b.y * v.y + c.y * v.z, a.z * v.x + b.z * v.y + c.z * v.z};
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
  const Vector4 projected = *this * Vector4(point, 1);
  // A point whose w is 0 comes out as zero, not as infinity.
  return projected.XYZ() * Reciprocal(projected.w);
}

float Matrix4::Determinant() const { return static_cast<float>(glm::determinant(ToGlm(*this))); }

Matrix4 Matrix4::Inverse() const {
  const glm::dmat4 matrix = ToGlm(*this);
  // The comparison is negated so that a NaN determinant takes this branch too.
  if (!(std::abs(glm::determinant(matrix)) > 1e-36)) return {{{}, {}, {}, {}}};
  return std::bit_cast<Matrix4>(glm::mat4(glm::inverse(matrix)));
}

Vector3 Matrix4::LossyScale() const {
  const Vector3 x = columns[0].XYZ(), y = columns[1].XYZ(), z = columns[2].XYZ();
  // The triple product is negative for a mirrored transform. Which axis was flipped cannot be
  // told, so x takes the sign: a scale of (1, -2, 1) reads back as (-1, 2, 1).
  return {x.Magnitude() * Math::Sign(Vector3::Dot(Vector3::Cross(x, y), z)), y.Magnitude(), z.Magnitude()};
}

}  // namespace pelluna
