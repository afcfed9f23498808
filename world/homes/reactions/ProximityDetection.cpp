/*
 * Tests the overlaps afresh on each trigger event to tell which box was crossed, since the event
 * brings only the other collider. An enter shows the icon; with babiesOnly it also subscribes to
 * the avatar of the baby in the stroller, whose bonus then colours the icon. lastBaby carries that
 * subscription from enter to exit, and CleanUp is the one place that ends it.
 */
#include "world/homes/reactions/ProximityDetection.h"

#include "core/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/ui/graphics/Image.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/mounts/MountingPoint.h"
#include "world/characters/vehicles/Stroller.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {
namespace {

bool IsObjectValid(const Weak<Collider>& collider) { return collider->Object()->HasTag("Player"); }

bool Overlap(const Weak<Collider>& zone, const Weak<Collider>& other) {
  return zone->GetBounds().Intersects(other->GetBounds());
}

// Only the front seat counts. A collider without a stroller, seats that are disabled or missing,
// and a seat without an occupant all give null, which the callers take as no baby.
Ref<PlxPlayerAvatar> FindBaby(const Weak<Collider>& collider) {
  const auto stroller = collider->GetComponent<Stroller>();
  const auto seats = stroller ? stroller->MountPlayerScript() : nullptr;
  if (!seats || !seats->IsEnabled() || seats->Seats().empty()) return nullptr;
  const auto baby = seats->Seats().front()->occupant;
  return baby ? baby->PlayerAvatar : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(ProximityDetection);

void ProximityDetection::Describe(Type<ProximityDetection>& type) {
  using Self = ProximityDetection;
  type.Field("iconAnchor", &Self::iconAnchor).Field("iconTarget", &Self::iconTarget);
  type.Field("innerCollider", &Self::innerCollider).Field("outerCollider", &Self::outerCollider);
  type.Field("babiesOnly", &Self::babiesOnly);
}

void ProximityDetection::OnCreate() {
  HomePieces::SetActive(iconAnchor, false);
  SetIconState(false);
}

void ProximityDetection::SetIconState(bool bonusAvailable) const {
  if (iconTarget) iconTarget->SetColor(bonusAvailable ? Color(0, 1, 0, 1) : Color::White());
}

void ProximityDetection::OnTriggerEnter(const Weak<Collider>& other) {
  // Touching the outer box alone is not enough: the inner one must overlap as well.
  if (!IsObjectValid(other) || !Overlap(innerCollider, other) || !Overlap(outerCollider, other)) return;
  HomePieces::SetActive(iconAnchor, true);
  if (!babiesOnly) return;
  // The old subscription goes first, so that entering twice with the same baby does not add the
  // handler twice.
  CleanUp();
  lastBaby = FindBaby(other);
  if (lastBaby)
    lastBaby->OnPlayerAvatarBonusAvailableChanged.Add(
        this, &ProximityDetection::LastBaby_OnPlayerAvatarBonusAvailableChanged);
  SetIconState(lastBaby && lastBaby->bonusAvailable);
}

void ProximityDetection::OnTriggerExit(const Weak<Collider>& other) {
  // A collider that no longer touches the outer box is ignored here: the exit that matters is the
  // one from the inner box, with the outer one still around the pet.
  if (!IsObjectValid(other) || !Overlap(outerCollider, other)) return;
  HomePieces::SetActive(iconAnchor, false);
  if (Overlap(innerCollider, other)) return;
  Object()->SendUp("ExitOuterBounds", other);
  if (babiesOnly && lastBaby == FindBaby(other)) CleanUp();
}

void ProximityDetection::LastBaby_OnPlayerAvatarBonusAvailableChanged(bool, bool current, PlxOID parentId) {
  if (parentId == lastBaby->playerID) SetIconState(current);
}

void ProximityDetection::CleanUp() {
  // Unsubscribing needs the reference, so it comes before the reset. The handler reads lastBaby
  // without a null test and relies on this order.
  if (lastBaby) lastBaby->OnPlayerAvatarBonusAvailableChanged.RemoveAll(this);
  lastBaby = nullptr;
}

}  // namespace pelluna
