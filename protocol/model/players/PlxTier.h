#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A membership tier.
class PlxTier : public PlxAssetContainer {
 public:
  enum class Tiers { Free, Member, Subscriber };

  int16_t rotationDays = 0;
  int16_t rotationRate = 0;
  PlxOID reportingLevelID;
  bool paid = false;
  bool premium = false;
  bool closed = false;
  String pricingInfo;
  int16_t expiryPeriod = 0;
  int ordinal = 0;  ///< One of Tiers.
  PlxOID expiryTierID;
  int16_t purchaseDiscount = 0;

  // Not on the wire.
  std::optional<DateTime> currentTierExpiry;  ///< Only on the signed-in player's tier.

  /// The name of a Tiers value; none for any other number.
  static String GetTierName(int value);

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
