#pragma once

#include "core/collections/List.h"
#include "core/collections/Map.h"
#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxAsset;
class PlxAssetPackage;

/// The base of every template that carries downloadable assets.
class PlxAssetContainer : public PlxZqObject {
 public:
  Map<String, List<Ref<PlxAsset>>> assetMap;  ///< By asset kind. The first of a kind is the default.
  List<Ref<PlxAssetPackage>> assetPackages;

  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
