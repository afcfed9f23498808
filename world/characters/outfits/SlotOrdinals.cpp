/*
 * Sorts an item's slots into worn, blocked and hidden body slots by the range of each ordinal. An
 * item without slots gives empty lists, and an unknown slot throws.
 */
#include "world/characters/outfits/SlotOrdinals.h"

#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "core/diagnostics/Error.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

SlotOrdinals SlotOrdinals::Of(const PlxPlayerItem& playerItem) {
  SlotOrdinals ordinals;
  if (!playerItem.item || playerItem.item->slotIds.IsEmpty()) return ordinals;
  const auto reference = BaseController::GetSessionContext()->GetService<CMSServices>();
  for (const PlxOID slotId : playerItem.item->slotIds) {
    const auto slot = reference->GetSlot(slotId);
    if (!slot) throw InvalidOperationError("No slot {} for {}", slotId, playerItem.item->name);
    const int ordinal = slot->ordinal;
    // For example, 8 is worn on slot 8, 108 blocks slot 8 and -8 hides part 8. Hidden parts are
    // not taken, and 0 and 100 are ignored.
    if (ordinal < 0) {
      ordinals.hidden.Add(-ordinal);
    } else if (ordinal > kBlocking) {
      ordinals.blocked.Add(ordinal - kBlocking);
      ordinals.taken.Add(ordinal - kBlocking);
    } else if (ordinal >= 1 && ordinal <= kLastBodySlot) {
      ordinals.worn.Add(ordinal);
      ordinals.taken.Add(ordinal);
    }
  }
  return ordinals;
}

}  // namespace pelluna
