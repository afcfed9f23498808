// Awards that wait in the player's mailbox, one quest item for each.

#include "sandbox/domains/quests/Mailbox.h"

#include "protocol/messages/PlxUserAC.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/QuestType.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {

void FillMailbox(Call& call, const QuestType& quest, Attempt& attempt) {
  if (quest.parcels <= 0) return;
  const PlxOID award = call.GetCatalogue().IdOf(kItems, kMailboxAwardItem);
  Require(award, PlxUserAC::ERR);
  attempt.ObjectOf(call.sandbox, award)->quantity = quest.parcels;
}

void UseUpClaimedAward(Call& call, Attempt& attempt, const String& event, PlxOID item) {
  if (event != "Do.Claim" || !item || TypeOf(call.sandbox, attempt)->questType != "MailboxAward") return;
  const auto held = attempt.objects.Find([&](const auto& object) { return object->objectId == item; });
  if (!held || held->quantity <= 0) return;
  --held->quantity;
  // The client hears of it as of any change to a quest item, so that its inbox sees what still waits.
  const auto push = Notification(PlxNotificationTypes::QUEST_ITEM_COLLECTED, call.player);
  push->Body()->objectID = held->oid;
  push->Body()->objectID2 = item;
  push->Body()->sendingObjectID = attempt.record->oid;
  push->Body()->quantity = -1;
  push->Body()->currentServerTime = std::nullopt;
  call.sandbox.Push(call.player, push);
}

}  // namespace pelluna::sandbox
