/*
 * Adds a location name to an asset container and lists it for the codec.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A named region.
class PlxGeographicalLocation : public PlxAssetContainer {
 public:
  String locationName;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
