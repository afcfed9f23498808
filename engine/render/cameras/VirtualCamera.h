#pragma once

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

 private:
  bool settled = false;
};

}  // namespace pelluna
