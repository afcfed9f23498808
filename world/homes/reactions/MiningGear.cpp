/*
 * Tells minable objects when the active pet's search area reaches or leaves them. Each frame
 * MiningGear compares the colliders it finds with those of the frame before and sends "InRange"
 * for the differences alone. ProximitySparkle receives that message as a named operation and shows
 * or hides its particles.
 */
#include "world/homes/reactions/MiningGear.h"

#include <utility>

#include "client/session/SessionManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/particles/ParticleSystem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PlayerAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(MiningGear);
PELLUNA_COMPONENT(ProximitySparkle);

void MiningGear::Describe(Type<MiningGear>& type) {
  using Self = MiningGear;
  type.Field("searchRadius", &Self::searchRadius).Field("offset", &Self::offset);
}

void MiningGear::Start() {
  // Every pet model carries one; a pet shown outside a session, or in a picture, has no player to ask.
  const auto pet = FindInParents<PlayerAvatarController>();
  const auto session = pet ? GetSession() : nullptr;
  const auto player = session ? session->Player() : nullptr;
  const auto activePet = player ? player->activePlayerAvatar : nullptr;
  // The gear stays on the pet that the player has active; on any other it removes itself.
  if (activePet && pet->PlayerAvatar && pet->PlayerAvatar->oid == activePet->oid) return;
  SetEnabled(false);
  Destroy(this);
}

void MiningGear::Update() {
  // With the default values the sphere reaches from 0.75 behind the pet to 6.25 ahead.
  const List<Weak<Collider>> near =
      Physics::OverlapSphere(Object()->Position() + Object()->Forward() * offset, searchRadius);
  // The exchange stores the new list and hands back the old one, as both are needed below.
  const auto before = std::exchange(
      inViewColliders, near.Where([](const auto& collider) { return collider->Object()->HasTag("Mineable"); }));
  for (const auto& collider : before) {
    // A collider may have been destroyed since the last frame, which leaves its weak reference
    // null.
    if (collider && !near.Contains(collider)) collider->Object()->Send("InRange", false);
  }
  for (const auto& collider : inViewColliders) {
    if (!before.Contains(collider)) collider->Object()->Send("InRange", true);
  }
}

void ProximitySparkle::Describe(Type<ProximitySparkle>& type) {
  using Self = ProximitySparkle;
  type.Field("particles", &Self::particles).Field("color", &Self::color);
  type.Operation("InRange", &Self::InRange);
}

void ProximitySparkle::Start() {
  particles->GetComponent<ParticleSystem>()->color = color;
  particles->SetActive(false);
}

}  // namespace pelluna
