/*
 * Shows a room's price with its digits grouped, in a dialog that takes its OK and Cancel from
 * OkCancelUIScript.
 */
#include "world/homes/editing/PurchaseRoom.h"

#include "core/text/Format.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(PurchaseRoom);

void PurchaseRoom::Describe(Type<PurchaseRoom>& type) { type.Field("priceText", &PurchaseRoom::priceText); }

void PurchaseRoom::SetPrice(int64_t price) { priceText->SetText(Format::Grouped(price)); }

}  // namespace pelluna
