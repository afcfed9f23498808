#pragma once

#include <vector>

#include "client/shell/pets/PetAnimations.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace pelluna {

class IPetBehaviour;
class PlayerAvatarController;

/// Sits inside an avatar and turns the movement of the pet, or of its vehicle, into events for content to bind.
class PlayerAvatarMovementEvents : public Component {
 public:
  struct AnimationTriggerEvent {
    static void Describe(Type<AnimationTriggerEvent>& type);

    AnimationState StateTrigger = AnimationState::None;
    BoundEvent<> OnTriggerEvent;
  };

  static void Describe(Type<PlayerAvatarMovementEvents>& type);

  void Start() override { StartRoutine(FindAvatar()); }
  void PhysicsStep() override;

  BoundEvent<> onStartMove;
  BoundEvent<> onStopMove;
  BoundEvent<float> onSpeedChange;

 private:
  Routine FindAvatar();
  /// Follows a change of mover, and tells whether there is one.
  bool CheckController();
  void OnAnimationStateChanged(AnimationState state);
  void NoteStart();
  void NoteStop();

  float speedDiffCheckTreshold = 0.1f;
  bool fireEventsOnMobileObject = true;
  std::vector<AnimationTriggerEvent> onAnimationChanged;
  float lastSpeed = 0;
  bool isMobile = false;
  bool isMoving = false;
  Weak<PlayerAvatarController> playerAvatar;
  Weak<IPetBehaviour> controller;
};

}  // namespace pelluna
