#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// Links a village role to an item category.
class PlxVillageRoleCategory : public PlxAssetContainer {
 public:
  PlxOID villageRoleID;
  PlxOID itemCategoryID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
