#pragma once

#include "core/math/Quaternion.h"
#include "core/math/Vector4.h"

namespace pelluna {

/// A 4x4 transform of column vectors, stored by columns. The default is the identity.
struct Matrix4 {
  Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static constexpr Matrix4 Identity() { return {}; }
  /// Scales, then rotates, then translates.
  static Matrix4 Trs(Vector3 translation, Quaternion rotation, Vector3 scale);
  /// Undoes Trs. An axis of zero scale maps to 0.
  static Matrix4 InverseTrs(Vector3 translation, Quaternion rotation, Vector3 scale);
  static Matrix4 Translate(Vector3 offset) { return Trs(offset, {}, Vector3::One()); }
  static Matrix4 Rotate(Quaternion rotation) { return Trs({}, rotation, Vector3::One()); }
  static Matrix4 Scale(Vector3 scale) { return Trs({}, {}, scale); }

  /// Projections look along +z and map the near and far planes to depths -1 and 1.
  static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
  static Matrix4 Frustum(float left, float right, float bottom, float top, float near, float far);
  static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

  float& operator()(int row, int column) { return columns[column][row]; }
  float operator()(int row, int column) const { return columns[column][row]; }
  Vector4 Row(int row) const { return {columns[0][row], columns[1][row], columns[2][row], columns[3][row]}; }
  const float* Data() const { return &columns[0].x; }

  /// `other` is applied first.
  Matrix4 operator*(const Matrix4& other) const;
  Vector4 operator*(Vector4 vector) const;
  bool operator==(const Matrix4&) const = default;

  /// For affine transforms; ProjectPoint also divides by w.
  Vector3 MultiplyPoint(Vector3 point) const;
  Vector3 MultiplyVector(Vector3 vector) const;
  Vector3 ProjectPoint(Vector3 point) const;

  float Determinant() const;
  /// All zero, never NaN, when there is no inverse.
  Matrix4 Inverse() const;
  Matrix4 Transposed() const { return {{Row(0), Row(1), Row(2), Row(3)}}; }

  Vector3 Position() const { return columns[3].XYZ(); }
  Quaternion Rotation() const { return Quaternion::LookRotation(columns[2].XYZ(), columns[1].XYZ()); }
  /// The lengths of the axes; x is negative when the transform mirrors.
  Vector3 LossyScale() const;
};

}  // namespace pelluna
