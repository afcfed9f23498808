#pragma once

#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// One downloadable asset.
class PlxAsset : public PlxZqObject {
 public:
  String assetTypeName;  ///< The kind, by which the asset map is keyed.
  String cdnId;          ///< The delivery id under which it is downloaded and cached.
  String resName;        ///< The resource inside the download.
  String groupName;      ///< Such as "Configuration" or "Icon".
  int64_t fileSize = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
