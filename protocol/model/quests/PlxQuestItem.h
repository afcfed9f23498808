#pragma once

#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxItem;

/// An item template that belongs to a quest.
class PlxQuestItem : public PlxRuleContainer {
 public:
  Ref<PlxItem> item;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
