/*
 * Turns a mounting into a quest event, provided that the pet belongs to the signed-in player. The
 * quest comes in through Initialize and the event's type, id and attribute through
 * SetEventParameters; OnMounted sends nothing without a quest, and otherwise sends whatever
 * parameters are held at that moment, so both calls belong before the first mounting.
 */
#include "world/quests/npcs/NotifyOnMount.h"

#include "client/session/SessionManager.h"
#include "core/diagnostics/Failure.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/PetController.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(NotifyOnMount);

const QuestEventNotifierKind<NotifyOnMount> kNotifyOnMountKind;

void NotifyOnMount::Describe(Type<NotifyOnMount>& type) { type.Operation("OnMounted", &NotifyOnMount::OnMounted); }

Weak<QuestController> NotifyOnMount::GetQuestController() const {
  throw NotImplementedError("A mount's notifier does not tell its quest");
}

void NotifyOnMount::SetEventParameters(const String& type, PlxOID id, const String& attribute) {
  eventType = type;
  eventId = id;
  dynamicAttribute = attribute;
}

void NotifyOnMount::OnMounted(const Weak<PetController>& pet) {
  if (!pet || !controller || !GetSession() || !GetSession()->Player()) return;
  // The pet itself is not asked for its owner: the avatar controller above it holds the record
  // with the player's id. A pet under another kind of parent, or of another player, ends here
  // without an event.
  const auto owner = pet->ParentController().As<PlayerAvatarController>();
  const auto avatar = owner ? owner->PlayerAvatar : nullptr;
  if (!avatar || avatar->playerID != GetSession()->Player()->oid) return;
  controller->SendEvent(eventType, eventId, {dynamicAttribute}, 1, false, {avatar->oid});
}

}  // namespace pelluna
