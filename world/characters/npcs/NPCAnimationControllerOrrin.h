#pragma once

#include "world/characters/npcs/NpcAnimationBase.h"

namespace pelluna {

/// Animates a character that only walks, and looks where it is going.
class NPCAnimationControllerOrrin : public NpcAnimationBase {
 public:
  NPCAnimationControllerOrrin() : NpcAnimationBase(6, 0.5f) {}

  static void Describe(Type<NPCAnimationControllerOrrin>& type);
  void Start() override { SetUpAgent(1); }
  void Update() override;

  void Move(Vector3 destination);
  bool IsMoving() const { return moving; }

 private:
  /// It looks at points that are as high as this.
  Weak<SceneObject> headHeight;
  bool moving = false;
};

}  // namespace pelluna
