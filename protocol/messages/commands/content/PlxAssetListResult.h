#pragma once

#include "core/collections/List.h"
#include "protocol/codec/PlxTransportObject.h"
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

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
