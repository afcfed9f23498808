#pragma once

#include "core/diagnostics/Failure.h"
#include "core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace pelluna {

class PlxPlayerAvatar;

/// The meter that shows how near a young pet is to growing.
class BabyGrowth : public Component {
 public:
  /// Makes one that follows a head, `offset` away from it.
  static Weak<BabyGrowth> Show(const Weak<SceneObject>& canvas, const Weak<SceneObject>& head, Vector2 offset) {
    NotBuiltYet("the growth meter");
    return nullptr;
  }
  void SetAvatar(int oldTasks, int newTasks, int oldBonus, int newBonus, const Ref<PlxPlayerAvatar>& pet) {}
};

}  // namespace pelluna
