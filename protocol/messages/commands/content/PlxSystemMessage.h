#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxSystemMessage : PlxAssetContainer {
  PlxOID cannedMessageID;
  std::optional<DateTime> startTime;
  String groupFilter;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(cannedMessageID, startTime, groupFilter);
  }
};

}  // namespace pelluna
