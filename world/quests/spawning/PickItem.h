#pragma once

#include "engine/physics/ContactHandler.h"
#include "world/quests/inworld/BaseInWorldQuestItem.h"

namespace pelluna {

class Collider;
class ParticleSystem;
class RigidBody;

/// A quest's item lying in the world, which the pet collects by walking into it: a sparkle and a sound, the item
/// freezes, and a little later the quest has it and it goes.
class PickItem : public BaseInWorldQuestItem, public ContactHandler {
 public:
  static constexpr const char* kEffect = "PetAnimationParticles/ItemPickup";
  static constexpr const char* kSound = "UI/Sounds/collect_item";

  void Start() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;

 protected:
  /// Whether a contact with that collider picks the item.
  virtual bool Picks(const Weak<Collider>& other) const;

  List<Weak<Collider>> col = List<Weak<Collider>>::Create();
  Weak<RigidBody> rb;
  Weak<SceneObject> itemPickup;
  Weak<ParticleSystem> childParticles;
};

/// The pick item of a group game, which switches picking on and off, and tells the quest at once.
class MultiplayerPickItem : public PickItem {
 public:
  void EnablePicking(bool enable);
  bool PickingEnabled() const { return pickingEnabled; }

  Routine Finalize() override;

 protected:
  bool Picks(const Weak<Collider>& other) const override;

 private:
  bool pickingEnabled = true;
};

}  // namespace pelluna
