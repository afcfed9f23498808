#pragma once

#include "world/characters/pets/PetBaseController.h"

namespace pelluna {

class Template;

/// The behaviour of the pet in the HUD's portrait. It stays where it is, hands the food that it is given to the pet in
/// the world, tells its thoughts, and plays its particles on the portrait.
class PetPortaitController : public PetBaseController {
 public:
  static constexpr Vector3 kEffectAtHead{-0.04f, 0.47f, 0};

  /// A copy of a pet's model with this behaviour in place of its walking one; the model itself when it has none.
  static Ref<Template> PortraitOf(const Ref<Template>& model);

  void ConsumeFoodItem(const Ref<PlxPlayerItem>& food) override;
  Weak<SceneObject> AddAnimationParticleEffect(const String& effectName, const String& bodyAnchor) override;
  void NotifyThought(ThoughtBubble::Thought thought) override;
  // A portrait never walks, carries no busy icon and answers no tap, so there is nothing to set for these.
  void EnableNavigation(bool) override {}
  void SetSkilledVelocity(float) override {}
  void SetNavAgentObstacleAvoidance(AvoidanceQuality) override {}
  void SetBaseOffset(float) override {}
  bool IsOnMeshState() const override { return false; }
  bool ShouldCameraFollow() const override { return false; }
  void SetVisible(bool) override {}
  void SetBusyStatus(const String&) override {}
  void OnPointerClick(const Ref<PointerEvent>&) override {}
  Weak<SceneObject> GetHead() const override { return Object(); }
};

}  // namespace pelluna
