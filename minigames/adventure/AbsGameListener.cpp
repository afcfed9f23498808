/*
 * Filters collisions and triggers down to those of the character and passes them to the hooks that
 * level elements override. Solid contacts run through OnContactBegan and OnContactEnded, which by
 * default forward to the enter and exit hooks, while triggers reach those hooks directly.
 */
#include "minigames/adventure/AbsGameListener.h"

#include "engine/physics/RigidBody.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/PinselController.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(AbsGameListener);
PELLUNA_COMPONENT(AbsGameColliders);

void AbsGameListener::Describe(Type<AbsGameListener>&) {}

void AbsGameListener::Initialize(GameController& game) { m_game = &game; }

// An override has to call this version too, or routines and delayed calls that use the component
// are not stopped here.
void AbsGameListener::OnDestroy() {
  StopAllRoutines();
  CancelAllCalls();
}

void AbsGameColliders::Describe(Type<AbsGameColliders>&) {}

void AbsGameColliders::OnCreate() { m_col = GetComponent<Collider>(); }

// Gives null for an empty reference, an object without the tag, or a tagged object without the
// character component, so callers need just one test.
PinselController* AbsGameColliders::PlayerOf(const Weak<SceneObject>& object) {
  if (!object || !object->HasTag("Player")) return nullptr;
  const Weak<PinselController> player = object->GetComponent<PinselController>();
  return player ? player.Get() : nullptr;
}

// An element that overrides this without calling it gets no OnPlayerEnter for solid contacts,
// though triggers still arrive there.
void AbsGameColliders::OnContactBegan(const Contact&, PinselController& player) { OnPlayerEnter(player); }

void AbsGameColliders::OnContactEnded(PinselController& player) { OnPlayerExit(player); }

void AbsGameColliders::OnContactEnter(const Contact& contact) {
  if (PinselController* player = PlayerOf(contact.object)) OnContactBegan(contact, *player);
}

void AbsGameColliders::OnContactStay(const Contact& contact) {
  if (PinselController* player = PlayerOf(contact.object)) OnPlayerStay(*player);
}

void AbsGameColliders::OnContactExit(const Contact& contact) {
  if (PinselController* player = PlayerOf(contact.object)) OnContactEnded(*player);
}

namespace {
// A collider may sit on a child of the object that moves, so the body's object is preferred and
// the collider's own is used when it has no body.
Weak<SceneObject> OwnerOf(const Weak<Collider>& other) {
  if (!other) return nullptr;
  const Weak<RigidBody> body = other->Body();
  return body ? body->Object() : other->Object();
}
}  // namespace

void AbsGameColliders::OnTriggerEnter(const Weak<Collider>& other) {
  if (PinselController* player = PlayerOf(OwnerOf(other))) OnPlayerEnter(*player);
}

void AbsGameColliders::OnTriggerStay(const Weak<Collider>& other) {
  if (PinselController* player = PlayerOf(OwnerOf(other))) OnPlayerStay(*player);
}

void AbsGameColliders::OnTriggerExit(const Weak<Collider>& other) {
  if (PinselController* player = PlayerOf(OwnerOf(other))) OnPlayerExit(*player);
}

}  // namespace pelluna::PinselAdventure
