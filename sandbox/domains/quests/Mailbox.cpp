// Awards that wait in the player's mailbox, one quest item for each.

#include "sandbox/domains/quests/Mailbox.h"

namespace pelluna::sandbox {

void UseUpClaimedAward(Call& call, Attempt& attempt, const String& event, PlxOID item) {
  if (event != "Do.Claim" || !item || TypeOf(call.sandbox, attempt)->questType != "MailboxAward") return;
  const auto held = attempt.objects.Find([&](const auto& object) { return object->objectId == item; });
  if (held && held->quantity > 0) --held->quantity;
}

}  // namespace pelluna::sandbox
