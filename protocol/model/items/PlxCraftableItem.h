#pragma once

#include <optional>

#include "core/collections/List.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxCraftableItemMap;
class PlxItem;

/// The definition of something that can be crafted.
class PlxCraftableItem : public PlxRuleContainer {
 public:
  Ref<PlxItem> resultingItem;
  List<Ref<PlxCraftableItemMap>> craftableItemMaps;
  PlxOID craftableTypeID;
  std::optional<int> difficultyLevel;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
