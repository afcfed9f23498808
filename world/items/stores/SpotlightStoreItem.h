#pragma once

#include "world/items/stores/StoreItem.h"

namespace pelluna {

/// A store tile that guides the player to its offer's category, subcategory and tile inside the open store.
class SpotlightStoreItem : public StoreItem {
 public:
  void Onclick() override;

 private:
  Promise<> Guide(Ref<PlxStoreItem> offer);
};

}  // namespace pelluna
