#pragma once

#include "core/collections/List.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/villages/PlxVillageItem.h"
#include "protocol/model/villages/PlxVillagePlot.h"
#include "protocol/model/villages/PlxVillageRolePlayer.h"
#include "protocol/model/villages/PlxVillageTheme.h"

namespace pelluna {

/// A village with its plots, roles and items.
class PlxVillage : public PlxZqObject {
 public:
  PlxOID nextVillageID;
  PlxOID prevVillageID;
  PlxOID villageShardID;
  PlxOID villageTemplateID;
  PlxOID villageFlagID;
  PlxOID mayorPlayerID;
  Ref<PlxVillageTheme> villageTheme;
  List<Ref<PlxVillagePlot>> villagePlots;
  List<Ref<PlxVillageRolePlayer>> villageRolePlayers;
  List<Ref<PlxVillageItem>> villageItems;
  bool isOpen = false;
  bool isPublic = false;
  String villageName;
  std::optional<int> shardNo;
  int rating = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
