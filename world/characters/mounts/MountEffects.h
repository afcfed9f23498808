#pragma once

#include "engine/scene/Component.h"
#include "world/characters/pets/ThoughtBubble.h"

namespace pelluna {

class Animator;
class IPetBehaviour;
class Material;
class TimelinePlayer;

/// Whether the pet is a placeholder or in daycare, for which nothing moves.
bool IsAbsentRider(const Weak<IPetBehaviour>& pet);

// These fire the trigger "Start" or "End" and take back the other. There need be no animator.
void TriggerStart(const Weak<Animator>& animator);
void TriggerEnd(const Weak<Animator>& animator);

// There need be no timeline.
void PlayTimeline(const Weak<TimelinePlayer>& timeline);
/// Leaves the scene as the timeline begins, and disables it.
void RewindTimeline(const Weak<TimelinePlayer>& timeline);

/// The base of the mounted animations that can glow, and leave the pet with a thought.
class MountEffects : public Component {
 public:
  static void Describe(Type<MountEffects>& type);
  void Start() override;
  void OnUnMounted();
  virtual void Stop() = 0;

 protected:
  void SetEmission(bool glows);

 private:
  void GetEmissionValue();
  void DispatchThought() const;

  /// Its "_EmissionAmount" is the full glow.
  Ref<Material> emittingMaterial;
  bool isEmission = false;
  ThoughtBubble::Thought petThought = ThoughtBubble::Thought::None;
  float originalEmissionValue = 0;
};

}  // namespace pelluna
