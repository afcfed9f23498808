#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A role that a villager can hold.
class PlxVillageRole : public PlxAssetContainer {
 public:
  String pTag;
  List<PlxOID> listCategoryID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
