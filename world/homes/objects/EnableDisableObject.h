/*
 * Declares an item that a tap toggles, along with the pieces that follow its state.
 */
#pragma once

#include "core/collections/List.h"
#include "world/homes/objects/PlacedItemStateController.h"

namespace pelluna {

class Animator;
class ParticleSystem;

/// An item that is on in state 1 and otherwise off, such as a lamp.
class EnableDisableObject : public PlacedItemStateController {
 public:
  static void Describe(Type<EnableDisableObject>& type);

  void Start() override;
  void OnDestroy() override;

 protected:
  void PlacedItemStateController_OnStateChanged(int state) override;
  using PlacedItemStateController::OnPointerUp;
  // Any state other than 1 counts as off, so a tap there leads to 1.
  void OnPointerUp() override { SetState(CurrentState() == 1 ? 0 : 1); }

 private:
  void GetEmissionValue();
  void SwitchSounds(bool on) const;
  void SwitchGlow(bool on) const;

  Weak<SceneObject> objectToActOn;
  Weak<SceneObject> particleGameObject;
  Weak<ParticleSystem> particles;
  List<Weak<SceneObject>> emittingObject;
  bool isEmission = false;
  // Shared by all emitting objects; 0 means that no level has been read yet.
  float originalEmissionValue = 0;
  bool hasTurnOnSound = false;
  bool hasTurnOffSound = false;
  Weak<Animator> animator;
  // Animator triggers, set on each state change to match the new state.
  String onAnim = "Start";
  String offAnim = "End";
  Sounds audioOnList;
  Sounds audioOffList;
};

}  // namespace pelluna
