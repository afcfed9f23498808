/*
 * Extends the asset container's field list and copying with the rule and lock values.
 */
#include "protocol/model/templates/PlxRuleContainer.h"

#include "core/diagnostics/Error.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {

void PlxRuleContainer::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(ruleProperty, locked, isMultiplayer, isPlayerHosted, isPlayedOffline, lockReasons);
}

void PlxRuleContainer::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxRuleContainer>();
  // Thrown before the first assignment, so a source of another type leaves this object as it was.
  if (!other) throw ArgumentError("A PlxRuleContainer can only copy another");
  // The base copies its own part; the lines below add this class's.
  PlxAssetContainer::Copy(source);
  ruleProperty = other->ruleProperty;
  locked = other->locked;
  isMultiplayer = other->isMultiplayer;
  isPlayerHosted = other->isPlayerHosted;
  isPlayedOffline = other->isPlayedOffline;
}

}  // namespace pelluna
