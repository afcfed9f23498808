#pragma once

#include "core/collections/List.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "protocol/model/villages/PlxVillageTemplatePlot.h"
#include "protocol/model/villages/PlxVillageTheme.h"

namespace pelluna {

/// The layout from which a village is made.
class PlxVillageTemplate : public PlxAssetContainer {
 public:
  List<Ref<PlxVillageTemplatePlot>> villageTemplatePlots;
  Ref<PlxVillageTheme> villageTheme;
  int width = 0;
  int length = 0;
  int sellPrice = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
