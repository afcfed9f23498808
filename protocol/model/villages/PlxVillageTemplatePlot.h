#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// One plot of a village layout.
class PlxVillageTemplatePlot : public PlxAssetContainer {
 public:
  PlxOID villageTemplateID;
  PlxOID plotTypeID;
  int plotNo = 0;
  bool isStore = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
