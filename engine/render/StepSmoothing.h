#pragma once

#include <optional>

#include "core/math/Matrix4.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Draws its object, and all below it, between the poses that the last two physics steps left it in, by the part of
/// a step that has passed since. What moves only in the steps (0.02 s) would otherwise stand still in one frame of six
/// at 60 frames a second and jump in the others. The drawn pose runs up to one step behind; the object's own pose, and
/// all that reads it (game logic, contacts, rays, hit tests), stay exactly as the steps left them.
///
/// A pose is taken once a frame, after the frame's last changes, so the object may be moved inside the steps or in the
/// frame from what the steps worked out. A position, turn or scale that changes in a frame without a step is a jump and
/// is drawn at once; so is the first pose, and the one after Snap.
class StepSmoothing : public Component {
 public:
  static void Describe(Type<StepSmoothing>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// The present pose is drawn as it is, with no blend from the one before: for a jump in a frame that also stepped.
  void Snap();

  /// The world matrix that drawing uses for `object`: its own, moved with the nearest smoothed object above it or on
  /// it. What is not drawn reads WorldMatrix.
  static Matrix4 DrawnMatrix(const SceneObject& object);
  /// How drawing moves `object` from where it is, if it does.
  static std::optional<Matrix4> DrawnShift(const SceneObject& object);
  /// Works out the drawn poses for a picture made now. Drawing calls it; the poses keep until the next call.
  static void PrepareDrawing();

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    bool operator==(const Pose&) const;
  };

  static const bool kTakesPoses;

  static Pose LocalPoseOf(const SceneObject& object);
  static void TakeAll();
  void Take();
  Pose Drawn() const;

  Pose before, after;
  /// The step times of the two poses; equal when the later one is drawn as it is.
  double beforeAt = 0, afterAt = 0;
  bool fresh = true;
};

}  // namespace pelluna
