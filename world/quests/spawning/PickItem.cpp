/*
 * Runs the pickup of a quest item. Start prepares a stopped particle effect and gathers the body
 * and colliders; a contact that Picks accepts freezes the item, plays effect and sound and hands
 * over to StartCollection. The multiplayer kind puts its switch in front of that test and has its
 * own Finalize.
 */
#include "world/quests/spawning/PickItem.h"

#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/sound/MusicController.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "world/homes/reactions/ItemPickupScript.h"

namespace pelluna {

PELLUNA_COMPONENT(PickItem);
PELLUNA_COMPONENT(MultiplayerPickItem);

void PickItem::Start() {
  BaseInWorldQuestItem::Start();
  if (const auto effect = Resources::Load<Template>(kEffect)) {
    itemPickup = Instantiate(effect, Object());
    childParticles = itemPickup->FindInChildren<ParticleSystem>(Inactive::Include);
    if (childParticles) childParticles->Stop();
  }
  rb = GetComponent<RigidBody>();
  col = List<Weak<Collider>>::Create();
  for (const auto& collider : Object()->FindAllInChildren<Collider>(Inactive::Include)) col.Add(collider);
}

bool PickItem::Picks(const Weak<Collider>& other) const { return other && other->Object()->HasTag("Player"); }

void PickItem::OnTriggerEnter(const Weak<Collider>& other) {
  if (!Picks(other)) return;
  if (rb) {
    // The body is frozen before its colliders go, or gravity would pull the item through the
    // ground.
    rb->SetUseGravity(false);
    rb->SetKinematic(true);
  }
  for (const auto& collider : col) {
    // With the colliders off, a second contact cannot start the collection again.
    if (collider) collider->SetEnabled(false);
  }
  if (childParticles) childParticles->Play();
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->PlayOneShotSound(kSound);
  StartCollection();
}

bool MultiplayerPickItem::Picks(const Weak<Collider>& other) const { return pickingEnabled && PickItem::Picks(other); }

void MultiplayerPickItem::EnablePicking(bool enable) {
  pickingEnabled = enable;
  if (const auto pickup = GetComponent<ItemPickupScript>()) pickup->EnablePicking(enable);
}

Routine MultiplayerPickItem::Finalize() {
  // Committed before the delay, so the quest does not wait for it.
  CommitQuestItem();
  co_await Seconds(kCollectionDelay);
  finalizing = {};
}

}  // namespace pelluna
