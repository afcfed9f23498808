/*
 * Adds a name to an asset container to describe a game mode.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxGameMode : PlxAssetContainer {
  String name;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
