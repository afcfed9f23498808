#pragma once

#include <optional>

#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// What a virtual camera sets on the real one.
struct Lens {
  static void Describe(Type<Lens>& type);

  float fieldOfView = 40;
  /// Used where the real camera is orthographic.
  float orthographicSize = 5;
  float nearClip = 0.1f;
  float farClip = 1000;
};

/// Whose axes a follow offset is given in. Heading turns with the target about y only.
PELLUNA_ENUM(FollowAxes, World, Heading, Target);

/// A standpoint that a CameraBlender can show. Of those that are enabled, the highest priority wins, and among equals
/// the one enabled last. It moves its own object to follow and watch its targets.
class VirtualCamera : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);

  /// How far a ball of `radius` goes from `from` towards `to` before it meets a collider on the layer CameraCollider,
  /// if it meets one. The physics module answers it; without it, nothing is in the way.
  using SightCheck = std::optional<float> (*)(Vector3 from, Vector3 to, float radius);
  static void SetSightCheck(SightCheck check);

  /// The enabled ones, in the order in which they were enabled.
  static std::vector<Weak<VirtualCamera>> All();

  /// Whether some blender shows it, alone or on either side of a blend.
  bool IsLive() const;
  /// Wins against others of its priority, as if it had just been enabled.
  void Prioritize();
  /// Catches up with the targets without damping at the next step.
  void Snap() { settled = false; }
  /// Moves the object for this frame. The blenders' system calls it.
  void Track(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  int priority = 10;
  /// Blenders cut to it and away from it rather than ease: for a standpoint in another part of the world, as a stage
  /// far above a place, the way between shows nothing but the world sweeping by, and the place would be moving still
  /// as the player turns back to it.
  bool cuts = false;
  Lens lens;
  Weak<SceneObject> follow;
  /// Without one, the camera stays where it is, whatever `follow` says.
  std::optional<Vector3> followOffset;
  FollowAxes followAxes = FollowAxes::World;
  Weak<SceneObject> lookAt;
  /// Added to the position of `lookAt`, in world axes.
  Vector3 lookAtOffset;
  /// False keeps the rotation, whatever `lookAt` says.
  bool aims = true;
  /// Aims at `follow`, whatever `lookAt` says: the angle of the view then never changes.
  bool watchesFollow = false;
  /// Seconds in which it makes up nearly all of its lag; 0 is rigid.
  float followDamping = 0;
  float aimDamping = 0;
  /// Above 0, a camera that follows stops that far short of the camera colliders (the layer CameraCollider) that
  /// stand between the point that it watches and its place, so that it never shows a tree or a wall from inside, nor
  /// looks through one at what it watches. It comes in at once, and goes back out as it follows.
  float clearance = 0;

 private:
  /// Where it stops, on the way from the point that it watches to `place`.
  Vector3 ClearOfScenery(Vector3 place, float deltaTime);
  /// The share of the way from `from` to `to` that a ball of the clearance's size goes before it meets a block.
  float ReachTowards(Vector3 from, Vector3 to) const;

  bool settled = false;
  /// Where it would stand with nothing in the way, which is what it follows from, when it comes in short of it.
  std::optional<Vector3> unobstructed;
  /// The far end of the way on which it stands: where it would stand, or where it rose to instead.
  std::optional<Vector3> aimedFrom;
  /// The share of the way out to there that it has gone back out to.
  float shownReach = 1;
  /// How far it has turned about the point that it watches, in degrees about y, where its own way is blocked close by.
  float swing = 0;
};

}  // namespace pelluna
