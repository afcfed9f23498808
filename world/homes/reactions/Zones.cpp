/*
 * Turns trigger contacts into events, messages or a switch between two objects. The first two
 * zones react only to colliders tagged "Player", while those built on ZoneSwitch take any collider
 * and pass Switch their own trigger name. ZoneSwitch keeps no record of who is inside: the latest
 * enter or exit decides what is shown.
 */
#include "world/homes/reactions/Zones.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {
namespace {

bool IsPlayer(const Weak<Collider>& collider) { return collider->Object()->HasTag("Player"); }

}  // namespace

PELLUNA_COMPONENT(ProximityTrigger);
PELLUNA_COMPONENT(FillZoneEntered);
PELLUNA_COMPONENT(SprayZoneEntry);
PELLUNA_COMPONENT(ZoneSwitch);
PELLUNA_COMPONENT(PlayOnCollisionEnter);
PELLUNA_COMPONENT(PlayOnOffCollisionEnterExit);

void ProximityTrigger::Describe(Type<ProximityTrigger>& type) {
  using Self = ProximityTrigger;
  type.Field("onEnter", &Self::onEnter).Field("onExit", &Self::onExit);
}

void ProximityTrigger::OnCreate() {
  // The enter and exit callbacks need a trigger, so the collider is made one here whatever the
  // scene says. An object without a collider is left as it is.
  if (const auto zone = GetComponent<Collider>()) zone->SetTrigger(true);
}

void ProximityTrigger::OnTriggerEnter(const Weak<Collider>& other) {
  if (IsPlayer(other)) onEnter.Raise();
}

void ProximityTrigger::OnTriggerExit(const Weak<Collider>& other) {
  if (IsPlayer(other)) onExit.Raise();
}

void FillZoneEntered::Describe(Type<FillZoneEntered>& type) {
  using Self = FillZoneEntered;
  type.Field("isQuestStarted", &Self::isQuestStarted);
}

void FillZoneEntered::OnTriggerEnter(const Weak<Collider>& other) {
  // Contacts before the quest are dropped and not remembered: a pet already inside when the flag
  // is set must enter again. The zone's own object goes along, so the receiver can tell which zone
  // it was.
  if (isQuestStarted && IsPlayer(other)) Object()->SendUp("FillZoneEntered", Object());
}

void ZoneSwitch::Describe(Type<ZoneSwitch>& type) {
  using Self = ZoneSwitch;
  type.Field("animator", &Self::animator).Field("turnOn", &Self::turnOn);
  type.Field("defaultOn", &Self::defaultOn);
}

// The two objects are kept opposite: Switch(true, "Start") shows turnOn and hides defaultOn, and
// Switch(false, "End") does the reverse. The animator is optional, and the objects are switched
// without it too.
void ZoneSwitch::Switch(bool on, const String& trigger) const {
  if (animator) animator->SetTrigger(trigger);
  HomePieces::SetActive(turnOn, on);
  HomePieces::SetActive(defaultOn, !on);
}

void PlayOnCollisionEnter::Describe(Type<PlayOnCollisionEnter>& type) {
  using Self = PlayOnCollisionEnter;
  type.Field("triggerName", &Self::triggerName);
}

void PlayOnOffCollisionEnterExit::Describe(Type<PlayOnOffCollisionEnterExit>& type) {
  using Self = PlayOnOffCollisionEnterExit;
  type.Field("triggerStart", &Self::triggerStart).Field("triggerEnd", &Self::triggerEnd);
}

}  // namespace pelluna
