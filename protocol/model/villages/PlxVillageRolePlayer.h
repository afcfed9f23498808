#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// The role of one player in a village.
class PlxVillageRolePlayer : public PlxZqObject {
 public:
  PlxOID villageRoleID;
  PlxOID playerID;
  PlxOID villageID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
