#pragma once

#include "protocol/model/items/PlxPlayerInventoryObject.h"

namespace pelluna {

/// An object that a player has bookmarked.
class PlxPlayerBookmark : public PlxPlayerInventoryObject {
 public:
  PlxOID playerID;
  PlxOID bookmarkObjectID;
  int bookmarkObjectType = 0;
  PlxOID bookmarkOwnerID;
  PlxOID bookmarkLocationID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
