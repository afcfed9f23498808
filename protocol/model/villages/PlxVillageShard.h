#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A village's place among its neighbours. The links are plain numbers, not ids.
class PlxVillageShard : public PlxZqObject {
 public:
  PlxOID village_id;
  bool isOpen = false;
  bool isPublic = false;
  int nextVillageId = 0;
  int prevVillageId = 0;
  int villageThemeId = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
