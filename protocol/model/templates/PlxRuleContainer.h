#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

class PlxRuleProperty;

/// The base of every template that the server's rules can lock.
class PlxRuleContainer : public PlxAssetContainer {
 public:
  Ref<PlxRuleProperty> ruleProperty;
  bool locked = false;
  bool isMultiplayer = false;
  bool isPlayerHosted = false;
  bool isPlayedOffline = false;
  List<String> lockReasons;  ///< Shown to the player. Copy leaves them alone.

  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
