#pragma once

#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxItem;

/// An item template with rules of its own.
class PlxGameItem : public PlxRuleContainer {
 public:
  Ref<PlxItem> item;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
