/*
 * A versioned list of assets and asset packages, tied to an object id and a set of zone ids.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAsset;
class PlxAssetPackage;

struct PlxAssetListResult : PlxTransportObject {
  PlxOID oid;
  List<PlxOID> zoneIDs;
  int version = 0;
  List<Ref<PlxAsset>> assets;
  // Off unless the data turns it on.
  bool shouldSendChangeNotify = false;
  List<Ref<PlxAssetPackage>> assetsPackages;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
