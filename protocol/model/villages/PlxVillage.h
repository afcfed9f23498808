/*
 * Describes a village as a record that holds its theme, plots, role holders and items as objects,
 * but refers to its neighbours, shard, template, flag and mayor by id only.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxVillageItem;
class PlxVillagePlot;
class PlxVillageRolePlayer;
class PlxVillageTheme;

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
  // Optional, so a village without a number differs from one numbered 0.
  std::optional<int> shardNo;
  int rating = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
