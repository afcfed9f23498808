#pragma once

#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

/// A category of a store.
class PlxStoreTheme : public PlxRuleContainer {
 public:
  String name;
  PlxOID parentStoreThemeId;
  int ordinal = 0;

  void Fields(Wire& wire) override {
    PlxRuleContainer::Fields(wire);
    wire(name, parentStoreThemeId, ordinal);
  }
};

}  // namespace pelluna
