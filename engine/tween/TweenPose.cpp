/*
 * Builds the tweens that move, turn and scale a scene object. Each goes through Tween::Custom or
 * Property in two stages: an outer function runs once after the delay and reads the start value,
 * and the step that it returns sets the value for each eased amount. A Channel pairs a getter with
 * a setter, so that the same helpers serve world and local values. MoveAlong differs in that it
 * ignores where the object stands and begins at the first point.
 */
#include <algorithm>
#include <cmath>

#include "core/diagnostics/Error.h"
#include "engine/tween/Tween.h"

namespace pelluna {
namespace {

/// One of an object's three-part values.
struct Channel {
  Vector3 (SceneObject::*get)() const;
  void (SceneObject::*set)(const Vector3&);
};

constexpr Channel kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel kAngles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr Channel kLocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};
constexpr Channel kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween Whole(const Weak<SceneObject>& object, Channel channel, Vector3 to, float seconds) {
  return Tween::Property(object, channel.get, channel.set, to, seconds);
}

/// Leaves the other two axes to whoever else moves the object.
Tween OneAxis(const Weak<SceneObject>& object, Channel channel, int axis, float to, float seconds) {
  // The plain pointer relies on Custom's rule that neither function runs once the target is gone.
  return Tween::Custom(object, seconds, [=, subject = object.Get()]() -> Tween::Step {
    return [=, from = (subject->*channel.get)()[axis]](float amount) {
      // Read anew at each step, because a value kept from the start would undo what others did to
      // the remaining axes.
      Vector3 value = (subject->*channel.get)();
      value[axis] = Tween::Mix(from, to, amount);
      (subject->*channel.set)(value);
    };
  });
}

/// Half a turn goes the way that the numbers suggest, whatever their rounding.
float ShorterTurn(float from, float to) {
  const float turn = Math::DeltaAngle(from, to);
  if (std::abs(turn) < 179.99f) return turn;
  // Near 180 degrees, rounding could flip the sign, so it comes from the plain difference: 0 to
  // -180 turns backwards. A start read as 359.995 counts as 0, so a goal of 180 still turns
  // forwards.
  return std::copysign(turn, to - (from > 359.99f ? 0 : from));
}

Tween Turn(const Weak<SceneObject>& object, Channel channel, Vector3 to, float seconds) {
  return Tween::Custom(object, seconds, [=, subject = object.Get()]() -> Tween::Step {
    const Vector3 now = (subject->*channel.get)();
    const Vector3 turn(ShorterTurn(now.x, to.x), ShorterTurn(now.y, to.y), ShorterTurn(now.z, to.z));
    // Counts back from the goal, which is therefore met exactly at amount 1. From 350 to 10 the
    // turn is 20, and the angle runs from -10 to 10.
    return [=](float amount) { (subject->*channel.set)(to - turn * (1 - amount)); };
  });
}

/// A Catmull-Rom spline through the points, as short straight pieces.
std::vector<Vector3> Smoothed(const std::vector<Vector3>& points) {
  constexpr int kPieces = 16;
  const int last = static_cast<int>(points.size()) - 1;
  // When the first and last of at least three points coincide, the seam takes its tangent from the
  // neighbours on both sides, so the path passes through it without a kink.
  const bool closed = last > 1 && points.front() == points.back();
  const auto tangent = [&](int index) {
    if (index > 0 && index < last) return (points[index + 1] - points[index - 1]) / 2;
    if (closed) return (points[1] - points[last - 1]) / 2;
    return index == 0 ? points[1] - points[0] : points[last] - points[last - 1];
  };
  std::vector<Vector3> result;
  for (int index = 0; index < last; ++index) {
    for (int piece = 0; piece < kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      // The bend is zero at t = 0 and t = 1, so the curve meets the given points; halfway it is an
      // eighth of the difference of the two tangents. With just two points the whole formula
      // reduces to a straight line in even steps.
      const Vector3 bend = (tangent(index) * (1 - t) - tangent(index + 1) * t) * t * (1 - t);
      result.push_back(Tween::Mix(points[index], points[index + 1], t * t * (3 - 2 * t)) + bend);
    }
  }
  // The pieces stop short of t = 1, so the final point is still to be added: 3 points become 33. A
  // single point skips the loops and is returned alone.
  result.push_back(points.back());
  return result;
}

// A path read by distance travelled, so that equal fractions cover equal lengths however unevenly
// the corners are spaced. `distances` holds the length from the start to each corner, one entry
// per point, and At needs at least one point.
class Polyline {
 public:
  explicit Polyline(std::vector<Vector3> corners) : points(std::move(corners)), distances{0} {
    for (size_t index = 1; index < points.size(); ++index) {
      distances.push_back(distances.back() + Vector3::Distance(points[index - 1], points[index]));
    }
  }

  Vector3 At(float fraction) const {
    // The clamp holds eases that go beyond 0 or 1 at the ends of the path.
    const float distance = Math::Clamp01(fraction) * distances.back();
    // Finds the first corner beyond the distance. With corners at 0, 3 and 4, a fraction of 0.5
    // means distance 2, two thirds along the first piece. Repeated corners are skipped, so the
    // piece used always has a length above zero.
    const size_t next = std::upper_bound(distances.begin(), distances.end(), distance) - distances.begin();
    if (next == points.size()) return points.back();
    return Vector3::Lerp(points[next - 1], points[next],
                         Math::InverseLerp(distances[next - 1], distances[next], distance));
  }

 private:
  std::vector<Vector3> points;
  std::vector<float> distances;
};

}  // namespace

Tween Tween::Move(const Weak<SceneObject>& object, Vector3 to, float seconds) {
  return Whole(object, kPosition, to, seconds);
}

Tween Tween::MoveX(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kPosition, 0, to, seconds);
}

Tween Tween::MoveY(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kPosition, 1, to, seconds);
}

Tween Tween::MoveZ(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kPosition, 2, to, seconds);
}

Tween Tween::MoveLocal(const Weak<SceneObject>& object, Vector3 to, float seconds) {
  return Whole(object, kLocalPosition, to, seconds);
}

Tween Tween::MoveLocalX(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kLocalPosition, 0, to, seconds);
}

Tween Tween::MoveLocalY(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kLocalPosition, 1, to, seconds);
}

Tween Tween::MoveLocalZ(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kLocalPosition, 2, to, seconds);
}

Tween Tween::Scale(const Weak<SceneObject>& object, Vector3 to, float seconds) {
  return Whole(object, kScale, to, seconds);
}

Tween Tween::ScaleX(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kScale, 0, to, seconds);
}

Tween Tween::ScaleY(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kScale, 1, to, seconds);
}

Tween Tween::ScaleZ(const Weak<SceneObject>& object, float to, float seconds) {
  return OneAxis(object, kScale, 2, to, seconds);
}

Tween Tween::MoveAlong(const Weak<SceneObject>& object, const std::vector<Vector3>& points, float seconds,
                       PathShape shape) {
  if (points.empty()) throw ArgumentError("A path needs at least one point");
  // Worked out once when the tween is made, so later changes to the caller's points have no
  // effect.
  const Polyline path(shape == PathShape::Smooth ? Smoothed(points) : points);
  return Custom(object, seconds, [path, subject = object.Get()]() -> Step {
    return [=](float amount) { subject->SetPosition(path.At(amount)); };
  });
}

Tween Tween::Rotate(const Weak<SceneObject>& object, Vector3 toDegrees, float seconds) {
  return Turn(object, kAngles, toDegrees, seconds);
}

Tween Tween::RotateLocal(const Weak<SceneObject>& object, Vector3 toDegrees, float seconds) {
  return Turn(object, kLocalAngles, toDegrees, seconds);
}

Tween Tween::RotateBy(const Weak<SceneObject>& object, Vector3 axis, float degrees, float seconds, Axes axes) {
  return Custom(object, seconds, [=, subject = object.Get()]() -> Step {
    // A rotation leaves its own axis in place, so converting the axis once at the start is enough
    // for the whole turn.
    const Vector3 ownAxis = axes == Axes::Own ? axis : subject->InverseTransformDirection(axis);
    return [=, from = subject->LocalRotation()](float amount) {
      // Each step starts from the first rotation, so rounding does not build up. The angle is
      // scaled before it becomes a quaternion, which preserves several turns: 720 degrees is at
      // 360 halfway.
      subject->SetLocalRotation(from * Quaternion::AngleAxis(degrees * amount, ownAxis));
    };
  });
}

}  // namespace pelluna
