#pragma once

#include <cmath>
#include <vector>

#include "core/math/Vector3.h"
#include "minigames/space/model/Tuning.h"

namespace pelluna::StarPlunder {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Matrix() = default;
  Matrix(float a, float b, float c, float d, float tx, float ty) : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

  void identity() { *this = Matrix(); }

  /// This becomes this x m: m applies first.
  void concat(const Matrix& m) {
    const Matrix t = *this;
    a = t.a * m.a + t.c * m.b;
    b = t.b * m.a + t.d * m.b;
    c = t.a * m.c + t.c * m.d;
    d = t.b * m.c + t.d * m.d;
    tx = t.tx + t.a * m.tx + t.c * m.ty;
    ty = t.ty + t.b * m.tx + t.d * m.ty;
  }
  /// Radians; the translation stays.
  void rotate(float r) {
    const float cs = std::cos(r), sn = std::sin(r);
    const float keepX = tx, keepY = ty;
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
    tx = keepX;
    ty = keepY;
  }
  void scale(float sx, float sy) {
    const float keepX = tx, keepY = ty;
    concat(Matrix(sx, 0, 0, sy, 0, 0));
    tx = keepX;
    ty = keepY;
  }
  void translate(float dx, float dy) {
    tx += dx;
    ty += dy;
  }
};

/// Angles and points sampled by angle, looked up with the angle in radians.
struct Path {
  float frameInAngle = 1;
  std::vector<float> angles;
  std::vector<Vector3> points;
  Tuning constants;

  float rotate(float radians) const { return Entry(angles, radians, 0.0f); }
  Vector3 point(float radians) const { return Entry(points, radians, Vector3()); }

 private:
  /// A table shorter than the angle asks for gives the fallback rather than reading past its end.
  template <class T>
  T Entry(const std::vector<T>& table, float radians, T fallback) const {
    float degrees = radians * constants._180_PI;
    if (degrees < 0) degrees += 360;
    const float at = degrees * frameInAngle;
    if (!(at >= 0) || at >= static_cast<float>(table.size())) return fallback;
    return table[static_cast<size_t>(at)];
  }
};

}  // namespace pelluna::StarPlunder
