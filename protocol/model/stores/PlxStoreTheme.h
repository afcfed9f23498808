#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

/// A category of a store.
class PlxStoreTheme : public PlxRuleContainer {
 public:
  String name;
  PlxOID parentStoreThemeId;
  int ordinal = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
