/*
 * Records one ledger entry as ids, amounts and a source text. Price, balance and delta are
 * optional, so an absent amount can be told from a real zero.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// One line of a shop's ledger.
class PlxPlayerAuditAtom : public PlxTransportObject {
 public:
  PlxOID playerID;
  PlxOID partnerPlayerID;
  PlxOID auditActionID;
  PlxOID objectID;
  int dbObjectType = 0;
  std::optional<double> price;
  PlxOID currencyID;
  std::optional<double> balance;
  String source;
  bool inventoryAddition = false;
  std::optional<int> delta;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
