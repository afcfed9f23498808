#pragma once

#include "core/collections/List.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

class PlxVillageTemplatePlot;
class PlxVillageTheme;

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
