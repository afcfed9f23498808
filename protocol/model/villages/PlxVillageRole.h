#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A role that a villager can hold.
class PlxVillageRole : public PlxAssetContainer {
 public:
  String pTag;
  List<PlxOID> listCategoryID;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(pTag, listCategoryID);
  }
};

}  // namespace pelluna
