#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

/// A player's moderation state.
class PlxDodirDataTO : public PlxTransportObject {
 public:
  PlxOID dodirActionID;
  String dodirMessage;
  std::optional<DateTime> dodirExpiryDate;
  bool dodirConfirmed = false;

  void Fields(Wire& wire) override { wire(dodirActionID, dodirMessage, dodirExpiryDate, dodirConfirmed); }
};

}  // namespace pelluna
