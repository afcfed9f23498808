#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetPackage.h"

namespace pelluna {

struct PlxAssetListResult : PlxTransportObject {
  PlxOID oid;
  List<PlxOID> zoneIDs;
  int version = 0;
  List<Ref<PlxAsset>> assets;
  bool shouldSendChangeNotify = false;
  List<Ref<PlxAssetPackage>> assetsPackages;

  void Fields(Wire& wire) override { wire(oid, zoneIDs, version, assets, shouldSendChangeNotify, assetsPackages); }
};

}  // namespace pelluna
