#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Folds the upper part of a wall flat, with what hangs on it, and raises it again.
class SlideObject : public Component {
 public:
  /// True folds it. It can turn back half way.
  void StartSliding(bool active);
  /// Whether it is folded or folding.
  bool IsSliding() const { return slidedState; }
  /// A folded part keeps only its length.
  Vector3 GetNewScale(const Weak<SceneObject>& part) const;
  /// Takes the other's place, and its state at once.
  void Copy(const SlideObject& other);
  void EnableComponent(bool enable);

  /// Folds along with it.
  Weak<SceneObject> follower;
  /// Only shows and hides with it.
  Weak<SceneObject> nonFollower;

 private:
  Routine Slide();

  bool slidedState = false;
  RoutineHandle sliding;
};

}  // namespace pelluna
