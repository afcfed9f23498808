/*
 * Declares a plain transport record of four fields; the expiry date is optional, so readers must
 * check that it is present before using it.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// A player's moderation state.
class PlxDodirDataTO : public PlxTransportObject {
 public:
  PlxOID dodirActionID;
  String dodirMessage;
  std::optional<DateTime> dodirExpiryDate;
  bool dodirConfirmed = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
