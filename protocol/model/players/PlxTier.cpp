/*
 * Lists a tier's wire fields after those of its base, and turns a tier number into its name.
 */
#include "protocol/model/players/PlxTier.h"

#include "protocol/codec/Wire.h"

namespace pelluna {

void PlxTier::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(rotationDays, rotationRate, reportingLevelID, paid, premium, closed, pricingInfo, expiryPeriod, ordinal,
       expiryTierID, purchaseDiscount);
}

String PlxTier::GetTierName(int value) {
  // Free is 0, Member 1 and Subscriber 2; 3 or -1 matches no case and falls through to the empty
  // result.
  switch (static_cast<Tiers>(value)) {
    case Tiers::Free: return "Free";
    case Tiers::Member: return "Member";
    case Tiers::Subscriber: return "Subscriber";
  }
  return {};
}

}  // namespace pelluna
