#pragma once

#include "client/shell/widgets/CursorOver.h"
#include "engine/physics/ContactHandler.h"

namespace pelluna {

class Animator;
class PlxPoi;
class PlxPortal;
struct POISettings;

/// A portal in a zone. The player's pet walks into its trigger to go through.
class PoiController final : public CursorOver, public ContactHandler {
 public:
  void Initialize(const Ref<PlxPortal>& portal);
  /// Without the far end's settings, the spawn points decide where the pet lands.
  void EnterPoi();

  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnTriggerStay(const Weak<Collider>& other) override;
  void PhysicsStep() override;

 private:
  void LoadSettings(const Ref<PlxPoi>& point, Ref<POISettings> PoiController::* settings);
  void TurnAway(const Weak<SceneObject>& pet);
  void AskToEnter();
  void TryToEnterWithAnimation();

  Ref<PlxPortal> parent;
  Ref<POISettings> fromSettings;
  Ref<POISettings> toSettings;
  Weak<Animator> animator;
  bool isPlayingAnimation = false;
  float animationStartTime = 0;
  /// The player has agreed to go through, or need not.
  bool didTriggerEnterBuilding = false;
};

}  // namespace pelluna
